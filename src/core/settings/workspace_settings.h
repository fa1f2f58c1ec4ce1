#pragma once

#include "core/records/json_based_class.h"
#include "core/settings/environment.h"
#include "core/singletons/config_asset_singleton.h"

namespace Pelkor::Services::Tessary {

/// Which back end the kit works against and how it is reached, and for whom the build is made.
class WorkspaceSettings final : public Tools::VantleData::ConfigAssetSingleton<WorkspaceSettings> {
public:
    static constexpr std::string_view CACHE_KEY = "WORKSPACE_SETTINGS";

    /// The asset, with its environment's build symbol brought up to date.
    static WorkspaceSettings& Get();

    /// The environment that the build was made for, whatever the asset says.
    static ENVIRONMENT GetEnvironment() { return ENVIRONMENT::PRODUCTION; }

    /// Takes the members that the object has; "customSymbols" only as an array.
    void Init(const Json& json);
    Json ToJSON() const;

    /// `Init`, and then writes the build symbols. Here "customSymbols" may also be an object that
    /// switches each symbol on or off.
    void Save(const Json& json = {});

    std::string GetEnvironmentSymbol() const;

    /// The back end's base address. Production's throws while `backend.host` is unset.
    std::string GetUrl(std::optional<ENVIRONMENT> environment = {}) const;

    bool IsOnPelkorTeam() const { return BuildTeamName == "Pelkor"; }

    /// The JSON text of the loaded publisher identity that the build is made for.
    std::optional<std::string> ActiveSmurf() const;

    /// Makes a loaded identity the build's team, and gives it. Throws for an unknown name.
    std::shared_ptr<Libs::JSON::JSONBasedClass> SetActifSmurf(const std::string& smurfName);

    void OnInit() override {}

    ENVIRONMENT Environment = ENVIRONMENT::PRODUCTION;
    std::optional<std::string> LocalIP = "";
    int RequestTimeout = 5000;  ///< seconds, as the transport reads it
    std::vector<std::string> CustomSymbols;
    std::string BuildTeamName;

private:
    void SwitchCustomSymbols(const Json& switches);

    BOOST_DESCRIBE_CLASS(WorkspaceSettings, (ConfigAssetSingleton),
                         (Environment, LocalIP, RequestTimeout, CustomSymbols, BuildTeamName), (),
                         ())
};

}  // namespace Pelkor::Services::Tessary
