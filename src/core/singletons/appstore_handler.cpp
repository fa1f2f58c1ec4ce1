#include "core/singletons/appstore_handler.h"

#include "base/text/strings.h"
#include "core/logging/vantle_log.h"
#include "platform/open_address.h"

namespace Pelkor::Tools {

using Services::UI::LogConsole::VantleLog;

void AppstoreHandler::openAppInStore(const std::string& appID) {
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    if (runtime.IsEditor()) {
        VantleLog::Log("AppstoreHandler:: Cannot open Appstore in Editor.");
    } else if (const std::string& page = runtime.Settings().links.storePage; !page.empty()) {
        Platform::OpenAddress(page + Strings::PercentEncode(appID));
    }
}

void AppstoreHandler::appstoreClosed() {
    VantleLog::Log("AppstoreHandler:: Appstore closed.");
}

}  // namespace Pelkor::Tools
