#pragma once

#include <string>

#include "base/context.h"
#include "core/scheduling/main_thread_executor.h"
#include "kits/rating_kit.h"

namespace Pelkor::Services::MetaGame::Rating {

/// The calls into the rating plugin.
class AndroidNative {
public:
    static void showRateUsPopUP(const std::string& title, const std::string& message,
                                const std::string& yes, const std::string& later,
                                const std::string& no) {
        CallStatic(&Kits::RatingKit::ShowRatePopup, title, message, yes, later, no);
    }

    static void RedirectToAppStoreRatingPage(const std::string& appLink) {
        CallStatic(&Kits::RatingKit::OpenAppRatingPage, appLink);
    }

    /// Queues the call for the thread that owns the user interface.
    static void CallStatic(auto method, auto... arguments) {
        DevTools::MainThreadExecutor::ExecuteInFrame(
            [=] { (State<Kits::RatingKit>().*method)(arguments...); });
    }
};

}  // namespace Pelkor::Services::MetaGame::Rating
