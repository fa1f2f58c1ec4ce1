/*
 * Turns a route and a JSON form into a posted request, and the reply into a settled promise. Post
 * and PostAsAdmin both go through Init, which waits for the SDK and then gathers the address,
 * timeout and slugs into a map. Send builds the URL from that map, posts the form and leaves the
 * reply to ResolvePromise. The two paths differ in the parameters they add, and only the admin one
 * checks for an open session and logs out on a wrong token.
 */
#include "services/requests/request_handler.h"

#include "base/text/strings.h"
#include "core/logging/vantle_log.h"
#include "core/network/web_request.h"
#include "core/settings/application_controller.h"
#include "core/settings/workspace_settings.h"
#include "core/storage/data_cache.h"
#include "services/backoffice/member_controller.h"
#include "services/localisation/language_converter.h"
#include "services/requests/sdk.h"

namespace Pelkor::Services::DevTools::Request {
namespace {

using namespace Tessary;
using RequestMap = RequestHandler::RequestMap;
using Text = RequestHandler::Text;
using Tools::Network::WebRequest;

bool IsWholeAddress(const std::string& route) {
    return route.starts_with("http://") || route.starts_with("https://");
}

/// A whole address needs no base, so it goes out even while none is set.
Destination For(const std::string& route, Destination destination) {
    // With serverUrl filled, Gather does not ask the workspace for an address. GetURL later
    // ignores the value and returns the route itself.
    if (IsWholeAddress(route)) {
        destination.serverUrl = route;
    }
    return destination;
}

// An absent key becomes nullopt, which is how GetURL learns that a slug does not apply.
Text Lookup(const RequestMap& map, const std::string& key) {
    return map.Contains(key) ? Text(*map.Find(key)) : std::nullopt;
}

// Anything but an object, such as null, is replaced by a fresh object, so that the later Set calls
// have something to write to.
Json ObjectOrNew(const Json& parameters) {
    return parameters.IsObject() ? parameters.AsObject() : Json::Object();
}

RequestMap Gather(const Destination& destination) {
    const WorkspaceSettings& workspace = WorkspaceSettings::Get();
    RequestMap map;
    map["ProdServerURL"] =
        destination.serverUrl ? *destination.serverUrl : workspace.GetUrl(destination.environment);
    map["RequestTimeout"] = TextOf(workspace.RequestTimeout);

    // Without a selected application the map holds only the address and the timeout, and GetURL
    // then falls back to "api".
    const bool needsApplication = destination.useOrgSlug || destination.useAppSlug;
    if (const auto application =
            needsApplication ? ApplicationController::GetSelectedApplication() : nullptr) {
        if (destination.useAppSlug) {
            map["AppSlug"] = application->Slug.value_or("");
            map["VersionNumber"] = application->VersionNumber;
        }
        map["OrgSlug"] = application->OrgSlug;
    }
    return map;
}

Promise<APIResponse> Send(const std::string& route, const RequestMap& map, const Json& form,
                          const std::optional<FormFile>& file, bool isAdmin) {
    const std::string url = RequestHandler::GetURL(route, Lookup(map, "ProdServerURL"),
                                                   Lookup(map, "OrgSlug"), Lookup(map, "AppSlug"));
    // Text that does not parse as a number gives the usual timeout.
    const int timeout = Strings::ToNumber<int>(Lookup(map, "RequestTimeout").value_or(""))
                            .value_or(WebRequest::kUsualTimeout);
    // Returning the inner promise makes the caller wait for ResolvePromise, so a refusal inside a
    // delivered answer rejects just as a failed post does.
    return WebRequest::PostRequest(url, form, timeout, file)
        .Then([url, isAdmin](const Json& answer) {
            Promise<APIResponse> opened;
            RequestHandler::ResolvePromise(url, answer, opened, isAdmin);
            return opened;
        });
}

}  // namespace

Promise<APIResponse> RequestHandler::Post(const std::string& route, const Json& parameters,
                                          bool needSDKInitialized,
                                          const std::optional<FormFile>& file) {
    // A route containing "public" never asks for an account, even when the caller needs the SDK
    // initialised.
    const bool autoCreateAccount = needSDKInitialized && route.find("public") == route.npos;
    return Init(autoCreateAccount, false, For(route, {})).Then([=](const RequestMap& map) {
        // Json acts as a handle: Set on this const value changes the object it shares with the
        // caller.
        const Json form = ObjectOrNew(parameters);
        if (route.find("signed") != route.npos) {
            form.Set("timestamp", Cache::DataCache::GetTimeStamp());
        }
        return Send(route, map, AddParameters(form, Lookup(map, "VersionNumber")), file, false);
    });
}

Promise<APIResponse> RequestHandler::PostAsAdmin(const std::string& route, const Json& parameters,
                                                 const AdminOptions& options) {
    const std::optional<ENVIRONMENT> environment = options.destination.environment;
    // The check comes before Init, so a refused call starts nothing and sends nothing.
    if (!options.noCredentials && !MemberController::IsSessionOpen(environment)) {
        const PelkorError refusal(ERROR_STATUS::NOT_LOGGED_IN, "You are not logged in.");
        MemberController::LogOut();
        UI::LogConsole::VantleLog::Log(UI::LogConsole::LogSource::Web, refusal);
        return Promise<APIResponse>::Rejected(refusal);
    }
    // The admin parameters are added inside the continuation, so the session is read after the
    // start has finished, not when the call was made.
    return Init(false, true, For(route, options.destination)).Then([=](const RequestMap& map) {
        return Send(route, map, AddAdminParameters(ObjectOrNew(parameters), environment),
                    options.file, true);
    });
}

Promise<RequestMap> RequestHandler::Init(bool autoCreateAccount, bool isAdmin,
                                         const Destination& destination) {
    // Gather has to wait for the start, which initialises the ApplicationController it reads from.
    // If the start rejects, nothing is gathered and the request rejects too.
    return SDK::Init(autoCreateAccount, isAdmin, false).Then([destination] {
        return Gather(destination);
    });
}

void RequestHandler::ResolvePromise(const std::string& /*url*/, const Json& answer,
                                    const Promise<APIResponse>& promise, bool isAdmin) {
    // The work runs inside SettleWith so that what ThrowIfRefused throws rejects the promise
    // instead of escaping to the caller.
    promise.SettleWith([&] {
        APIResponse response(answer);
        // Only the first error decides, and the emptiness check has to come before front().
        const bool isTokenWrong = !response.IsSuccess() && !response.Errors.empty() &&
                                  response.Errors.front().Code == ERROR_STATUS::WRONG_TOKEN;
        if (isAdmin && isTokenWrong) {
            MemberController::LogOut();
        }
        response.ThrowIfRefused();
        return response;
    });
}

std::string RequestHandler::GetURL(const std::string& route, const Text& prodServerURL,
                                   const Text& orgSlug, const Text& appSlug) {
    if (IsWholeAddress(route)) {
        return route;
    }
    const std::string segment =
        orgSlug && appSlug ? *orgSlug + '.' + *appSlug : orgSlug.value_or(appSlug.value_or("api"));
    return prodServerURL.value_or("") + '/' + Strings::PercentEncode(segment) + route;
}

Json RequestHandler::AddParameters(const Json& parameters, const Text& versionNumber) {
    return parameters.Set("app_version", versionNumber)
        .Set("language", Language::LanguageConverter::GetFromDictionnary(false))
        .Set("device", "android");
}

Json RequestHandler::AddAdminParameters(const Json& parameters,
                                        std::optional<ENVIRONMENT> environment) {
    // Without an explicit environment, the session of the workspace's current one is used.
    const MemberSession& session =
        MemberController::Session(environment.value_or(WorkspaceSettings::GetEnvironment()));
    parameters.Set("device", "editor").Set("deviceId", session.DeviceId);
    // A request sent with noCredentials may find the session closed; it then carries the device
    // but no token.
    if (session.IsOpen()) {
        parameters.Set("token", session.Token);
    }
    return parameters;
}

}  // namespace Pelkor::Services::DevTools::Request
