#include "core/settings/application.h"

#include "core/collections/dictionnary_extensions.h"
#include "core/text/string_extensions.h"
#include "engine/runtime.h"

namespace Pelkor::Services::Tessary {

using namespace Tools::Extensions;

Application::Application() : VersionNumber(Engine::Runtime::Current().Device().version) {}

void Application::Init(const Json& json) {
    Name = json["name"].AsString();
    Slug = json["slug"].AsString();
    IconURL = json["icon_url"].AsString();
    OrgSlug = json["OrganizationSlug"].Value();
    VersionNumber =
        json["versionNumber"].AsString().value_or(VersionNumber.empty() ? "0.1.0" : VersionNumber);
    BuildNumber = json.Has("buildNumber") ? json["buildNumber"].AsInt() : BuildNumber;
    isArchived = json["isArchived"].AsBool();
    StoreConfig = {};
    StoreConfig.Init(json["storeConfig"].AsObject());
    ModulesConfig.Clear();
    for (const auto& [name, module] : json["modules"].Members()) {
        ModulesConfig[name] = module.AsObject();
    }
}

Json Application::ToJSON() const {
    return Json::Object({{"name", Name},
                         {"slug", Slug},
                         {"OrganizationSlug", OrgSlug},
                         {"versionNumber", VersionNumber},
                         {"buildNumber", BuildNumber},
                         {"icon_url", IconURL},
                         {"isArchived", isArchived},
                         {"storeConfig", StoreConfig.ToJSON()},
                         {"modules", DictionnaryExtensions::ConvertToJSON(ModulesConfig)}});
}

int Application::GetAndroidVersionCode() const {
    const std::vector<std::string> parts = Strings::Split(VersionNumber, '.');
    if (parts.size() != 3) {
        throw std::runtime_error("Your Version Number should be M.m.b (3 digits).");
    }
    std::uint32_t code = 0;  // unsigned, so that it wraps as a 32-bit code does
    for (const std::string& part : parts) {
        code = (code + StringExtensions::Parse<int>(part)) * 100;
    }
    return static_cast<int>(code + BuildNumber);
}

}  // namespace Pelkor::Services::Tessary
