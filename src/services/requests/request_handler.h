#pragma once

#include <optional>

#include "base/promise.h"
#include "core/network/form_file.h"
#include "core/settings/environment.h"
#include "services/requests/api_response.h"

namespace Pelkor::Services::DevTools::Request {

/// Where a request goes.
struct Destination {
    std::optional<std::string> serverUrl;  ///< in place of the environment's base address
    bool useOrgSlug = true;
    bool useAppSlug = true;
    std::optional<Tessary::ENVIRONMENT> environment;
};

struct AdminOptions {
    Destination destination;
    bool noCredentials = false;  ///< posts even though no member is logged in
    std::optional<FormFile> file;
};

/// Builds every request to the maker's back end, posts it as a form and opens the envelope that
/// answers it. A refusal rejects with its first `PelkorError`. The parameters that every request
/// carries are added to the caller's own object.
class RequestHandler {
public:
    /// "ProdServerURL" and "RequestTimeout"; with an application also "OrgSlug", and with its slug
    /// asked for "AppSlug" and "VersionNumber".
    using RequestMap = OrderedMap<std::string, std::string>;
    using Text = std::optional<std::string>;

    static Promise<APIResponse> Post(const std::string& route, const Json& parameters,
                                     bool needSDKInitialized,
                                     const std::optional<FormFile>& file = {});

    /// For staff tooling. Rejects with `NOT_LOGGED_IN` without an open member session.
    static Promise<APIResponse> PostAsAdmin(const std::string& route, const Json& parameters,
                                            const AdminOptions& options = {});

    /// Starts the back-end layer, then gathers what a request needs to know.
    static Promise<RequestMap> Init(bool autoCreateAccount, bool isAdmin,
                                    const Destination& destination);

    /// Settles the promise with an answer. A wrong token on an admin request logs the member out.
    static void ResolvePromise(const std::string& url, const Json& answer,
                               const Promise<APIResponse>& promise, bool isAdmin);

    /// A route that is a whole address stays as it is.
    static std::string GetURL(const std::string& route, const Text& prodServerURL,
                              const Text& orgSlug, const Text& appSlug);

    static Json AddParameters(const Json& parameters, const Text& versionNumber);
    static Json AddAdminParameters(const Json& parameters,
                                   std::optional<Tessary::ENVIRONMENT> environment);
};

}  // namespace Pelkor::Services::DevTools::Request
