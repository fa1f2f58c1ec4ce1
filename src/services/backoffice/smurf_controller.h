#pragma once

#include "base/promise.h"
#include "services/backoffice/smurf.h"
#include "services/requests/api_response.h"

namespace Pelkor::Services::Tessary::Smurf {

/// The publisher identities, from the service at the setting `backend.identities_url`. Every
/// request needs a member who is logged in.
class SmurfController {
public:
    using List = Libs::JSON::RecordList<Smurf>;

    /// Loads the list once; callers share that load, and its failure.
    static Promise<> Init();
    static bool IsInitialized();

    /// The list as it was last loaded.
    static const List& Smurves();

    /// The loaded list, fetched first when there is none or when forced.
    static Promise<List> GetAll(bool force = false);
    static Promise<List> Refresh() { return GetAll(true); }

    /// The identity that an application's version is published under.
    static Promise<std::shared_ptr<Smurf>> GetAppSmurf(const std::string& appSlug,
                                                       PLATFORM platform);
    static Promise<DevTools::Request::APIResponse> Set(const std::string& smurfId,
                                                       const std::string& appSlug,
                                                       PLATFORM platform);
    /// Lets the service pick one.
    static Promise<std::shared_ptr<Smurf>> Choose(const std::string& appSlug, PLATFORM platform);
};

}  // namespace Pelkor::Services::Tessary::Smurf
