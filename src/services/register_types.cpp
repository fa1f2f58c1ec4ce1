#include "services/register_types.h"

#include "base/reflection/register.h"
#include "engine/ui/text.h"
#include "services/console/console_displayer.h"
#include "services/console/staff_widgets.h"
#include "services/localisation/localized_text_behaviour.h"

namespace Services {

void RegisterTypes() {
    Reflection::Register<Pelkor::Services::DevTools::Language::LocalizedTextBehaviour>();

    using namespace Pelkor::Services::DevTools::Console;
    Reflection::Register<ConsoleDisplayer, StaffLogButton, StaffFrameCounter>();
}

}  // namespace Services
