/*
 * Sends one graph request from a queued step and settles the promise with the parsed answer. The
 * queued step and the kit's callback carry their own copies of the request, whose promise is the
 * one handed out earlier.
 */
#include "core/social/fb_delegate.h"

#include <fmt/format.h>

#include "base/context.h"
#include "core/scheduling/main_thread_executor.h"

namespace Pelkor::Tools::Facebook {

using Kits::SocialKit;

void FBDelegate::StartCall() const {
    Services::DevTools::MainThreadExecutor::ExecuteInFrame([call = *this] {
        State<SocialKit>().GraphGet(
            call._route, call._parameters, [call](const SocialKit::Result& answer) {
                call._result.SettleWith([&] { return call.ReadAnswer(answer); });
            });
    });
}

Json FBDelegate::ReadAnswer(const SocialKit::Result& answer) const {
    // Each of the three signs is enough to fail, even when a raw result came along.
    if (answer.isCancelled || !answer.error.empty() || !answer.hasDictionary) {
        throw std::runtime_error(fmt::format("Route : {} Error: {} result : {}", _route,
                                             answer.error, answer.rawResult));
    }
    return Json::Parse(answer.rawResult).AsObject();
}

}  // namespace Pelkor::Tools::Facebook
