#pragma once

#include "core/records/json_based_class.h"

namespace Pelkor::Services::Analytics {

/// What is known of the installation. Dates read "2024-03-05T14:07:09Z", and a text that was stored
/// without a value comes back empty.
class CommonVelometryDataStore final : public Libs::JSON::JSONBasedClass {
public:
    using Text = std::optional<std::string>;

    using JSONBasedClass::Init;
    void Init(const Json& json) override;
    Json ToJSON() const override;

    Text userId;
    int nb_sessions = 0;  ///< launches so far
    Text appSlug;
    Text abTestName;  ///< of the last "ab" event
    Text abGroupName;
    Text idfa;  ///< the device's advertising identifier
    Text adid;
    Text country;
    Text gender;
    Text lastSessionDate;
    Text currentSessionDate;
    Text installDate;
};

}  // namespace Pelkor::Services::Analytics
