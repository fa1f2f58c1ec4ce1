#pragma once

#include "core/collections/serializable_dictionaries.h"
#include "core/settings/application_store_config.h"

namespace Pelkor::Services::Tessary {

/// An application as the back office knows it.
class Application final : public Libs::JSON::JSONBasedClass {
public:
    /// With the installed version.
    Application();

    using JSONBasedClass::Init;
    /// What the object lacks is reset, but for the version and the build number.
    void Init(const Json& json) override;
    Json ToJSON() const override;
    std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override {
        return Slug.value_or("");
    }

    /// Two digits each for the minor version, the patch and the build. Throws unless the version is
    /// three numbers.
    int GetAndroidVersionCode() const;

    /// Only an editor has build settings.
    void ApplyBuildSettings() const {}

    std::optional<std::string> Name;
    std::optional<std::string> Slug;
    std::optional<std::string> IconURL;
    std::string OrgSlug;
    std::string VersionNumber;
    int BuildNumber = 0;
    bool isArchived = false;
    ApplicationStoreConfig StoreConfig;
    ::Vantle::Tools::SerializableDictionary::StringJSONDictionary ModulesConfig;
};

}  // namespace Pelkor::Services::Tessary
