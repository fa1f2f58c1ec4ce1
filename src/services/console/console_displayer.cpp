#include "services/console/console_displayer.h"

#include "base/context.h"
#include "core/staff/pelkorer_checker.h"
#include "kits/console/console_kit.h"

namespace Pelkor::Services::DevTools::Console {

void ConsoleDisplayer::OpenConsole() const {
    State<Kits::ConsoleKit>().Open();
}

bool ConsoleDisplayer::IsUserAllowed(const std::string& userId) const {
    return ExternalServices::PelkorerChecker::PelkorerChecker::IsPelkorer(userId);
}

}  // namespace Pelkor::Services::DevTools::Console
