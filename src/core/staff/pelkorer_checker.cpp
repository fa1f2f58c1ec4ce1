/*
 * Decides whether the user counts as staff from the application identifier, the install source and
 * the account list. The settings asset can override the platform's install source, and that one
 * flag also brings up the warning object at game start.
 */
#include "core/staff/pelkorer_checker.h"

#include <algorithm>

#include "base/text/strings.h"
#include "core/staff/is_pelkorer_settings.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Services::ExternalServices::PelkorerChecker {
namespace {

using namespace Engine;

// Held as state, so the asset is looked up once and then shared. Settings() dereferences it
// without a check and relies on the lookup giving an asset.
struct LoadedSettings {
    std::shared_ptr<IsPelkorerSettings> asset =
        Assets::FindResourceOrBlank<IsPelkorerSettings>("IsPelkorer/IsPelkorerSettings");
};

}  // namespace

bool PelkorerChecker::IsPelkorer(const std::string& playerId) {
    const std::vector<std::string>& accounts = PelkorerGameAccounts();
    // Only the last dotted part counts: "com.example.ota" matches, "com.ota.example" does not.
    return Strings::Split(Runtime::Current().Device().identifier, '.').back() == "ota" ||
           GetInstallSource() < InstallSource::Store ||
           (!playerId.empty() && std::ranges::find(accounts, playerId) != accounts.end());
}

InstallSource PelkorerChecker::GetInstallSource() {
    // Enforcement wins over the platform: Debug is below Store, so IsPelkorer is then true for
    // everyone.
    return IsEnforcedOnAndroid() ? InstallSource::Debug : GetSourceFromPlatform();
}

InstallSource PelkorerChecker::GetSourceFromPlatform() {
    using Platform::InstallMode;
    switch (Runtime::Current().Device().install) {
        case InstallMode::Store:
            return InstallSource::Store;
        case InstallMode::Development:
            return InstallSource::Debug;
        case InstallMode::AdHoc:
            return InstallSource::Test;
        case InstallMode::Editor:
            return InstallSource::Editor;
        default:
            return InstallSource::Unknown;
    }
}

bool PelkorerChecker::IsEnforcedOnAndroid() {
    return Settings().EnforceAndroid;
}

IsPelkorerSettings& PelkorerChecker::Settings() {
    return *State<LoadedSettings>().asset;
}

const std::vector<std::string>& PelkorerChecker::PelkorerGameAccounts() {
    return Runtime::Current().Settings().staff.accounts;
}

void PelkorerChecker::OnGameStartStatic() {
    if (IsEnforcedOnAndroid()) {
        const Template<> warning(
            Assets::FindResource<ObjectTemplate>("IsPelkorer/IsPelkorerAndroidWarning"));
        // Kept across loads so that the warning outlives the first scene.
        Scenes::KeepAcrossLoads(warning.Instantiate());
    }
}

}  // namespace Pelkor::Services::ExternalServices::PelkorerChecker
