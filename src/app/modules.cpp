/*
 * Gathers the functions that turn a bare runtime into the application: type registration for each
 * part, then the services, console and start-up hooks. Modules only returns the list and runs none
 * of it. The functions defined here reach for the current runtime, so one must exist by the time
 * they are called.
 */
#include "app/modules.h"

#include "ads/register_types.h"
#include "analytics/experiments/location_commands.h"
#include "analytics/register_types.h"
#include "core/register_types.h"
#include "core/staff/pelkorer_checker.h"
#include "engine/runtime.h"
#include "game/register_types.h"
#include "kits/console/console_kit.h"
#include "kits/desktop_kits.h"
#include "services/console/in_game_console_auto_setup.h"
#include "services/logs/online_logger.h"
#include "services/register_types.h"
#include "services/requests/pelkor_back_end.h"

namespace App {
namespace {

void BindSeams() {
    using namespace Pelkor::Services::DevTools::Request;
    // Provided under the type BackEnd, so code that asks for the interface gets this
    // implementation without naming it.
    Engine::Runtime::Current().Provide<BackEnd>(std::make_shared<PelkorBackEnd>());
    Kits::ProvideDesktopKits();
}

void SubscribeStartUpHooks() {
    using Pelkor::Services::ExternalServices::PelkorerChecker::PelkorerChecker;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Both hooks are only subscribed here; they run when the runtime comes to its first scene, the
    // logger before it and the checker after.
    runtime.beforeFirstScene.Subscribe(
        Pelkor::Tools::Runtime::OnlineLogger::InstantiateOnGameStart);
    runtime.afterFirstScene.Subscribe(PelkorerChecker::OnGameStartStatic);
}

void SetUpConsole() {
    using namespace Pelkor::Services::ExternalServices::Analytics;
    using Pelkor::Services::DevTools::Console::InGameConsoleAutoSetup;
    State<Kits::ConsoleKit>().AddCommand<LocationChangerConsoleCommand>();
    State<Kits::ConsoleKit>().AddCommand<LocationChangerFakeConsoleCommand>();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The console is set up in two steps around the first scene: Prepare ahead of it, PlaceWidgets
    // once it is there.
    runtime.beforeFirstScene.Subscribe(InGameConsoleAutoSetup::Prepare);
    runtime.afterFirstScene.Subscribe(InGameConsoleAutoSetup::PlaceWidgets);
}

}  // namespace

std::vector<std::function<void()>> Modules() {
    // SetUpConsole stands before SubscribeStartUpHooks, so when the list is run in order the
    // console's hooks are subscribed ahead of the logger and the checker.
    return {
        Core::RegisterTypes, Services::RegisterTypes, Analytics::RegisterTypes,
        Ads::RegisterTypes,  Trelvane::RegisterTypes, BindSeams,
        SetUpConsole,        SubscribeStartUpHooks,
    };
}

}  // namespace App
