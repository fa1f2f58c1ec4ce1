#pragma once

#include "core/records/json_based_class.h"
#include "kits/event_parameters.h"

namespace Pelkor::Services::Analytics {

/// What one provider remembers. A user property that is read back is sent just as it was before.
class SpecificVelometryDataStore final : public Libs::JSON::JSONBasedClass {
public:
    static constexpr const char* USER_PROPERTIES = "user_properties";

    using JSONBasedClass::Init;
    void Init(const Json& json) override;
    Json ToJSON() const override;

    float totalPlayTime = 0;  ///< seconds in focus, over all launches
    double ltv_iap = 0;
    Kits::EventParameters userProperties;  ///< null ones are not stored
};

}  // namespace Pelkor::Services::Analytics
