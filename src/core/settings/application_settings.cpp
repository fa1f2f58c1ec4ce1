#include "core/settings/application_settings.h"

#include <algorithm>

#include "core/records/json_extensions.h"

namespace Pelkor::Services::Tessary {

using Libs::JSON::RecordList;

Json ApplicationSettings::GetJSON(const std::string& slug, const Json& defaultValue) const {
    const std::string* text = slug.empty() ? nullptr : applications.Find(slug);
    return text != nullptr ? Json::TryParse(*text).value_or(Json()) : defaultValue;
}

std::shared_ptr<Application> ApplicationSettings::GetApplication(
    const std::string& slug, std::shared_ptr<Application> defaultValue) const {
    const Json json = GetJSON(slug);
    return json.IsObject() ? Tools::Extensions::JSONExtensions::ConvertInto<Application>(json)
                           : std::move(defaultValue);
}

std::shared_ptr<Application> ApplicationSettings::GetSelectedApplication() const {
    return GetApplication(selectedApplication);
}

void ApplicationSettings::Set(const std::string& slug, std::string text) {
    if (!slug.empty()) {
        applications[slug] = std::move(text);
    }
}

void ApplicationSettings::Set(const std::string& slug, const Application& application) {
    Set(slug, application.ToString());
}

std::vector<std::string> ApplicationSettings::GetOrganizationsSlug() const {
    std::vector<std::string> slugs;
    for (const auto& application : AllApplications()) {
        if (std::ranges::find(slugs, application->OrgSlug) == slugs.end()) {
            slugs.push_back(application->OrgSlug);
        }
    }
    return slugs;
}

RecordList<Application> ApplicationSettings::GetApplications(const std::string& orgSlug) const {
    RecordList<Application> found = AllApplications();
    std::erase_if(found, [&](const auto& application) { return application->OrgSlug != orgSlug; });
    return found;
}

RecordList<Application> ApplicationSettings::AllApplications() const {
    RecordList<Application> all;
    for (const auto& [slug, text] : applications) {
        if (auto application = GetApplication(slug)) {
            all.push_back(std::move(application));
        }
    }
    return all;
}

}  // namespace Pelkor::Services::Tessary
