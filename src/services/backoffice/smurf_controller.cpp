#include "services/backoffice/smurf_controller.h"

#include "base/text/strings.h"
#include "base/text/text_of.h"
#include "engine/runtime.h"
#include "services/backoffice/get_all_smurves_data.h"
#include "services/requests/request_handler.h"

namespace Pelkor::Services::Tessary::Smurf {
namespace {

using DevTools::Request::APIResponse;

struct Identities {
    SmurfController::List smurves;
    bool isInitialized = false;
    std::optional<Promise<>> firstLoad;
};

Promise<APIResponse> Post(const std::string& path, const Json& fields) {
    return Promise<APIResponse>::Attempt([&] {
        const std::string& baseUrl = Platform::RequireSetting(
            Engine::Runtime::Current().Settings().backend.identitiesUrl, "backend.identities_url");
        return DevTools::Request::RequestHandler::PostAsAdmin(baseUrl + path, fields);
    });
}

Promise<APIResponse> PostAboutVersion(const std::string& appSlug, const char* action,
                                      const Json& fields) {
    return Post(fmt::format("/pelkor.{}/app-admin/app_version/{}/smurf",
                            Strings::PercentEncode(appSlug), action),
                fields);
}

std::string NameOf(PLATFORM platform) {
    return Strings::ToLower(TextOf(platform));
}

std::shared_ptr<Smurf> SmurfIn(const APIResponse& response) {
    return Tools::Extensions::JSONExtensions::ConvertInto<Smurf>(response.Data["smurf"].AsObject());
}

Promise<SmurfController::List> FetchAll() {
    return Post("/pelkor/org-admin/smurves/get/all", {}).Then([](const APIResponse& response) {
        ::Services::Tessary::Smurf::Model::GetAllSmurvesData data;
        data.Init(response.Data);
        return State<Identities>().smurves = data.Smurves;
    });
}

}  // namespace

Promise<> SmurfController::Init() {
    std::optional<Promise<>>& firstLoad = State<Identities>().firstLoad;
    if (!firstLoad) {
        firstLoad = FetchAll().Then([] { State<Identities>().isInitialized = true; });
    }
    return *firstLoad;
}

bool SmurfController::IsInitialized() {
    return State<Identities>().isInitialized;
}

const SmurfController::List& SmurfController::Smurves() {
    return State<Identities>().smurves;
}

Promise<SmurfController::List> SmurfController::GetAll(bool force) {
    if (!State<Identities>().firstLoad) {
        return Init().Then([force] { return GetAll(force); });
    }
    return IsInitialized() && !force ? Promise<List>::Resolved(Smurves()) : FetchAll();
}

Promise<std::shared_ptr<Smurf>> SmurfController::GetAppSmurf(const std::string& appSlug,
                                                             PLATFORM platform) {
    const Json fields = Json::Object({{"platform", NameOf(platform)}, {"entityId", appSlug}});
    return PostAboutVersion(appSlug, "get", fields).Then(SmurfIn);
}

Promise<APIResponse> SmurfController::Set(const std::string& smurfId, const std::string& appSlug,
                                          PLATFORM platform) {
    return PostAboutVersion(appSlug, "set",
                            Json::Object({{"smurf_id", smurfId}, {"platform", NameOf(platform)}}));
}

Promise<std::shared_ptr<Smurf>> SmurfController::Choose(const std::string& appSlug,
                                                        PLATFORM platform) {
    return PostAboutVersion(appSlug, "choose", Json::Object({{"platform", NameOf(platform)}}))
        .Then(SmurfIn);
}

}  // namespace Pelkor::Services::Tessary::Smurf
