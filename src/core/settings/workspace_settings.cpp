#include "core/settings/workspace_settings.h"

#include "base/json/json_serializer.h"
#include "core/collections/enum_utils.h"
#include "core/network/back_end.h"
#include "core/settings/symbols_manager.h"
#include "engine/runtime.h"

namespace Pelkor::Services::Tessary {

using DevTools::SymbolsManager;
using DevTools::Request::BackEnd;

WorkspaceSettings& WorkspaceSettings::Get() {
    Instance().Save();
    return Instance();
}

void WorkspaceSettings::Init(const Json& json) {
    for (const ENVIRONMENT each : Tools::Extensions::EnumUtils::GetEnumValues(Environment)) {
        if (TextOf(each) == json["environment"].Value()) {
            Environment = each;
        }
    }
    if (json.Has("localIP")) {
        LocalIP = json["localIP"].Value();
    }
    if (json.Has("requestTimeout")) {
        RequestTimeout = json["requestTimeout"].AsInt();
    }
    if (json.Has("buildTeamName")) {
        BuildTeamName = json["buildTeamName"].Value();
    }
    if (const Json names = json["customSymbols"]; names.IsArray()) {
        CustomSymbols.clear();
        for (const Json& name : names.Children()) {
            CustomSymbols.push_back(name.Value());
        }
    }
}

Json WorkspaceSettings::ToJSON() const {
    Json json = Json::Object({{"environment", TextOf(Environment)},
                              {"requestTimeout", RequestTimeout},
                              {"buildTeamName", BuildTeamName},
                              {"customSymbols", JsonSerializer::ToNode(CustomSymbols)}});
    if (LocalIP) {
        json.Set("localIP", LocalIP);
    }
    return json;
}

void WorkspaceSettings::Save(const Json& json) {
    Init(json);
    SymbolsManager::Get().SetDependentSymbol("ENVIRONMENT", GetEnvironmentSymbol());
    if (const Json switches = json["customSymbols"]; switches.IsObject()) {
        SwitchCustomSymbols(switches);
    }
    SymbolsManager::Get().Save();
    SaveInstance();
}

std::string WorkspaceSettings::GetEnvironmentSymbol() const {
    switch (Environment) {
        case ENVIRONMENT::PRODUCTION:
            return "VK_PRODUCTION";
        case ENVIRONMENT::LOCAL:
            return "VK_LOCAL";
    }
    return "";
}

std::string WorkspaceSettings::GetUrl(std::optional<ENVIRONMENT> environment) const {
    switch (environment.value_or(Environment)) {
        case ENVIRONMENT::PRODUCTION:
            return "https://" +
                   Platform::RequireSetting(Engine::Runtime::Current().Settings().backend.host,
                                            "backend.host");
        case ENVIRONMENT::LOCAL:
            return "http://" + LocalIP.value_or("") + ":3000";
    }
    throw std::logic_error(
        "You have to specifie your environment in the Pelkor Admin Editor Settings Window.");
}

std::optional<std::string> WorkspaceSettings::ActiveSmurf() const {
    const auto identity = State<BackEnd>().FindIdentity(BuildTeamName);
    return identity ? std::optional(identity->ToString()) : std::nullopt;
}

std::shared_ptr<Libs::JSON::JSONBasedClass> WorkspaceSettings::SetActifSmurf(
    const std::string& smurfName) {
    auto identity = State<BackEnd>().FindIdentity(smurfName);
    if (!identity) {
        throw std::invalid_argument("NO SMURF FOUND FOR NAME :" + smurfName);
    }
    BuildTeamName = smurfName;
    Save();
    return identity;
}

void WorkspaceSettings::SwitchCustomSymbols(const Json& switches) {
    SymbolsManager& symbols = SymbolsManager::Get();
    for (const std::string& former : std::exchange(CustomSymbols, {})) {
        if (!switches.Has(former)) {
            symbols.RemoveIndependentSymbol(former);
        }
    }
    for (const auto& [name, isActive] : switches.Members()) {
        CustomSymbols.push_back(name);
        symbols.AffectIndependentSymbol(name, isActive.AsBool());
    }
}

}  // namespace Pelkor::Services::Tessary
