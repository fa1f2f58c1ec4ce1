#pragma once

#include "core/settings/application.h"
#include "core/singletons/config_asset_singleton.h"

namespace Pelkor::Services::Tessary {

/// Every known application, as JSON text by slug, and which of them this build is. Each read makes
/// a fresh record; a text that is no JSON object counts as absent.
class ApplicationSettings final
    : public Tools::VantleData::ConfigAssetSingleton<ApplicationSettings> {
public:
    Json GetJSON(const std::string& slug, const Json& defaultValue = {}) const;
    std::shared_ptr<Application> GetApplication(
        const std::string& slug, std::shared_ptr<Application> defaultValue = {}) const;
    /// Null when none is selected.
    std::shared_ptr<Application> GetSelectedApplication() const;

    /// An empty slug is ignored.
    void Set(const std::string& slug, std::string text);
    void Set(const std::string& slug, const Application& application);
    bool hasKey(const std::string& slug) const { return applications.Contains(slug); }
    void Remove(const std::string& slug) { applications.Remove(slug); }
    void RemoveAllApplications() { applications.Clear(); }

    /// Each once, in the order in which they first appear.
    std::vector<std::string> GetOrganizationsSlug() const;
    Libs::JSON::RecordList<Application> GetApplications(const std::string& orgSlug) const;

    void OnInit() override {}

    ::Vantle::Tools::SerializableDictionary::StringStringDictionary applications;
    std::string selectedApplication;  ///< a slug, or empty

private:
    Libs::JSON::RecordList<Application> AllApplications() const;

    BOOST_DESCRIBE_CLASS(ApplicationSettings, (ConfigAssetSingleton),
                         (applications, selectedApplication), (), ())
};

}  // namespace Pelkor::Services::Tessary
