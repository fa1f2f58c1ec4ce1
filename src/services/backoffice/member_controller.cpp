#include "services/backoffice/member_controller.h"

#include "core/settings/application_controller.h"
#include "core/settings/application_settings.h"
#include "services/backoffice/member_profile.h"
#include "services/requests/data_loader.h"

namespace Pelkor::Services::Tessary {
namespace {

using DevTools::Request::APIResponse;

struct Sessions {
    std::map<ENVIRONMENT, MemberSession> byEnvironment;
};

}  // namespace

Promise<std::optional<APIResponse>> MemberController::Login(const std::string& mail,
                                                            const std::string& password) {
    if (IsSessionOpen()) {
        return Promise<std::optional<APIResponse>>::Resolved();
    }
    const Json form = Json::Object({{"mail", mail}, {"password", password}});
    return DevTools::Request::RequestHandler::Post("/public/member/login", form, true)
        .Then([](const APIResponse& response) {
            Session(ENVIRONMENT::PRODUCTION).Open(response.Data);
            return std::optional(response);
        });
}

void MemberController::LogOut() {
    Session(ENVIRONMENT::PRODUCTION).Close();
}

bool MemberController::IsSessionOpen(std::optional<ENVIRONMENT> environment) {
    return Session(environment.value_or(ENVIRONMENT::PRODUCTION)).IsOpen();
}

MemberSession& MemberController::Session(ENVIRONMENT environment) {
    return State<Sessions>().byEnvironment.try_emplace(environment, environment).first->second;
}

Promise<std::shared_ptr<MemberProfile>> MemberController::GetProfile() {
    return DevTools::DataLoader::GetOne<MemberProfile>({
        .route = "/admin/member/get",
        .dataKey = "profile",
        .parameters = Json::Object({{"withOrganizations", "true"}, {"withApplications", "true"}}),
        .useOrgSlug = false,
        .useAppSlug = false,
        .adminUse = true,
    });
}

Promise<std::shared_ptr<MemberProfile>> MemberController::GetProfileAndAddInCache() {
    return GetProfile().Then([](const std::shared_ptr<MemberProfile>& profile) {
        for (const auto& organization : profile->Organizations) {
            for (const auto& application : organization->Applications) {
                if (!application->isArchived) {
                    ApplicationController::CacheApp(*application, false, false);
                }
            }
        }
        ApplicationSettings::SaveInstance();
        return profile;
    });
}

}  // namespace Pelkor::Services::Tessary
