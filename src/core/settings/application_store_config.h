#pragma once

#include "core/records/json_based_class.h"

namespace Pelkor::Services::Tessary {

/// How the stores know an application. The key store's password must never reach a log.
class ApplicationStoreConfig final : public Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    /// An absent bundle identifier keeps its value.
    void Init(const Json& json) override;
    Json ToJSON() const override;

    /// Only an editor has build settings.
    void ApplyBuildSettings() const {}

    std::string iOSBundleId;
    std::string AndroidBundleId;
    std::string AndroidKeyStoreName;
    std::string AndroidKeyStorePassword;
};

}  // namespace Pelkor::Services::Tessary
