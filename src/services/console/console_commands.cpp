#include "services/console/console_commands.h"

#include "base/context.h"
#include "core/scheduling/sequence.h"
#include "engine/scene/scenes.h"
#include "kits/console/console_kit.h"
#include "services/console/console_displayer.h"
#include "services/console/in_game_console_auto_setup.h"

namespace Pelkor::Services::DevTools::Console {

using namespace Engine;

void EraseDataConsoleCommand::Execute() {
    const auto reload = [] { Scenes::Load(Scenes::Active().name); };
    Sequence::Create().AddFrameDelay(2).AddAction(reload).Run();
}

void HideConsoleConsoleCommand::Execute() {
    for (const ConsoleDisplayer* displayer : FindComponents<ConsoleDisplayer>()) {
        displayer->Enable(false);
    }
    InGameConsoleAutoSetup::HideAllConsoleRelatedStuff();
}

void PelkorSearchSceneObjectCommand::Execute() {
    if (!_pkrxViewBuilder) {
        _pkrxViewBuilder.emplace();
    }
    keepsConsoleOpen = true;
    State<Kits::ConsoleKit>().PushView(*_pkrxViewBuilder);
}

}  // namespace Pelkor::Services::DevTools::Console
