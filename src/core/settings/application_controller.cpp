#include "core/settings/application_controller.h"

#include "core/network/back_end.h"
#include "core/settings/application_settings.h"
#include "core/settings/workspace_settings.h"

namespace Pelkor::Services::Tessary {
namespace {

using Record = ApplicationController::Record;

struct LastTouched {
    Record application;
};

}  // namespace

Record ApplicationController::Application() {
    return State<LastTouched>().application;
}

void ApplicationController::Init(bool /*isAdmin*/) {
    GetSelectedApplication();
}

Record ApplicationController::GetSelectedApplication() {
    return ApplicationSettings::Instance().GetSelectedApplication();
}

Record ApplicationController::GetOne(const std::string& appSlug) {
    return ApplicationSettings::Instance().GetApplication(appSlug);
}

Record ApplicationController::SelectApplication(const std::string& appSlug) {
    Record application = GetOne(appSlug);
    if (application) {
        State<LastTouched>().application = application;
        CacheApp(*application, true, true);
        WorkspaceSettings::Get();
    }
    return application;
}

void ApplicationController::DeselectApplication() {
    State<LastTouched>().application = nullptr;
    ApplicationSettings::Instance().selectedApplication.clear();
}

void ApplicationController::RemoveAllApplications() {
    ApplicationSettings::Instance().RemoveAllApplications();
}

void ApplicationController::CacheApp(const Tessary::Application& application, bool selected,
                                     bool save) {
    CacheApp(application.ToJSON(), selected, save);
}

void ApplicationController::CacheApp(const Json& json, bool selected, bool save) {
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const std::string slug = json["slug"].Value();
    settings.Set(slug, json.ToString());
    if (save) {
        ApplicationSettings::SaveInstance();
    }
    if (selected) {
        settings.selectedApplication = slug;
    }
}

Promise<Record> ApplicationController::UpdateApplication(
    const Json& data, const std::optional<DevTools::Request::FormFile>& file) {
    Record application = GetSelectedApplication();
    if (!application) {
        return Promise<Record>::Rejected("No application is selected");
    }
    State<LastTouched>().application = application;
    application->Init(data);
    application->ApplyBuildSettings();
    CacheApp(*application, false, true);
    return State<DevTools::Request::BackEnd>()
        .UpdateApplication("/app-admin/application/update", application->ToJSON(), file)
        .Then([application] { return application; });
}

}  // namespace Pelkor::Services::Tessary
