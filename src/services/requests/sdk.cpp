/*
 * Starts the back-end layer once and lets later calls share that start. Init keeps the promise and
 * a failure mark in State<Start>, so that a failed start can be begun again. InitServices runs
 * Init with and then without account creation, logging failures on the way, while Ping posts
 * directly and does not touch the start.
 */
#include "services/requests/sdk.h"

#include "base/log.h"
#include "core/logging/vantle_log.h"
#include "core/network/web_request.h"
#include "core/settings/application_controller.h"
#include "core/settings/workspace_settings.h"
#include "services/requests/data_loader.h"

namespace Pelkor {
namespace {

using namespace Services::Tessary;
using Services::UI::LogConsole::VantleLog;
using LoginResponse = SDK::LoginResponse;

struct Start {
    std::optional<Promise<LoginResponse>> initPromise;
    bool hasFailed = false;
};

Promise<LoginResponse> Valid() {
    return Promise<LoginResponse>::Resolved(LoginResponse::ValidResponse());
}

// A failed flush is logged and swallowed here, so it cannot fail the start that waits for it.
Promise<> FlushOrCarryOn() {
    return Services::DevTools::DataLoader::FlushRequestsPool(true).Catch(
        [](const std::exception_ptr& error) {
            VantleLog::Log("Failed to flush the requests queue");
            VantleLog::Log(Log::MessageOf(error));
        });
}

Promise<> InitOrCarryOn(bool autoCreateAccount, const char* failure) {
    return SDK::Init(autoCreateAccount, false, false)
        .Catch([failure](const std::exception_ptr& error) {
            VantleLog::Log(failure);
            VantleLog::LogError(Log::MessageOf(error));
        });
}

}  // namespace

Promise<LoginResponse> SDK::Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
    auto& start = State<Start>();
    if (isSDKInit) {
        return Valid();
    }
    // The flush's admin requests arrive with autoCreateAccount false and get a resolved promise at
    // once. Handing them the pending start would deadlock, as the start waits for the flush.
    if (start.initPromise && !start.hasFailed) {
        return autoCreateAccount ? *start.initPromise : Valid();
    }
    // It stands before the flush begins, since the flush's own requests come through here.
    Promise<LoginResponse> started;
    start = {started, false};
    // Attached before the start is settled; the mark makes the next Init begin a new start.
    started.Catch([](const std::exception_ptr& error) {
        VantleLog::Log(Log::MessageOf(error));
        State<Start>().hasFailed = true;
    });
    started.SettleWith([&] {
        // Comes before the flush, whose requests read the selected application.
        ApplicationController::Init(isAdmin);
        return autoCreateAccount ? FlushOrCarryOn().Then(Valid) : Valid();
    });
    return started;
}

Promise<bool> SDK::InitServices() {
    // The second Init begins a new start only if the first one failed; otherwise it resolves at
    // once.
    return InitOrCarryOn(true, "Failed to init the SDK with account creation")
        .Then(
            [] { return InitOrCarryOn(false, "Failed to init the SDK without account creation"); })
        .Then([] {
            ApplicationController::GetSelectedApplication();
            return true;
        });
}

Promise<Json> SDK::Ping() {
    using Tools::Network::WebRequest;
    return Promise<Json>::Attempt([] {
        return WebRequest::PostRequest(
            WorkspaceSettings::Instance().GetUrl(ENVIRONMENT::PRODUCTION), Json::Object(),
            WebRequest::kUsualTimeout);
    });
}

}  // namespace Pelkor
