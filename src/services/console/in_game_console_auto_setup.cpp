#include "services/console/in_game_console_auto_setup.h"

#include "base/context.h"
#include "core/scheduling/sequence.h"
#include "core/staff/pelkorer_checker.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "kits/console/console_kit.h"
#include "kits/console/frame_counter.h"
#include "kits/console/log_button.h"
#include "services/console/console_commands.h"

namespace Pelkor::Services::DevTools::Console {
namespace {

using namespace Engine;

template <class Widget>
void Deactivate() {
    if (const Widget* widget = FindComponent<Widget>()) {
        widget->Owner().SetActive(false);
    }
}

}  // namespace

void InGameConsoleAutoSetup::Prepare() {
    auto& console = State<Kits::ConsoleKit>();
    console.AddCommand<EraseDataConsoleCommand>();
    console.AddCommand<HideConsoleConsoleCommand>();
    console.AddCommand<PelkorSearchSceneObjectCommand>();
    if (ExternalServices::PelkorerChecker::PelkorerChecker::IsPelkorer()) {
        console.Logs().StartCapturing();
    }
}

void InGameConsoleAutoSetup::PlaceWidgets() {
    const Template<> widgets(Assets::FindResource<ObjectTemplate>("Console/ConsoleWidgets"));
    Scenes::KeepAcrossLoads(widgets.Instantiate());
}

void InGameConsoleAutoSetup::HideAllConsoleRelatedStuff() {
    const auto hide = [] {
        Deactivate<Kits::LogButton>();
        Deactivate<Kits::FrameCounter>();
    };
    Sequence::Create().AddFrameDelay(1).AddAction(hide).Run();
}

}  // namespace Pelkor::Services::DevTools::Console
