#pragma once

#include "base/promise.h"
#include "core/network/form_file.h"
#include "core/settings/application.h"

namespace Pelkor::Services::Tessary {

/// Selects, stores and updates the records of `ApplicationSettings`. Null stands for no record.
class ApplicationController {
public:
    using Record = std::shared_ptr<Tessary::Application>;

    /// The application last selected or updated here.
    static Record Application();

    static void Init(bool isAdmin);
    static Record GetSelectedApplication();
    static Record GetOne(const std::string& appSlug);

    /// An unknown slug changes nothing.
    static Record SelectApplication(const std::string& appSlug);
    static void DeselectApplication();
    static void RemoveAllApplications();

    /// Stores the application under its slug.
    static void CacheApp(const Tessary::Application& application, bool selected, bool save);
    static void CacheApp(const Json& json, bool selected, bool save);

    /// For staff: refills the selected application from the data, stores it and posts it to the
    /// back office. Rejects, and posts nothing, when none is selected.
    static Promise<Record> UpdateApplication(
        const Json& data, const std::optional<DevTools::Request::FormFile>& file = {});
};

}  // namespace Pelkor::Services::Tessary
