#pragma once

#include "base/promise.h"
#include "services/backoffice/member_session.h"
#include "services/requests/api_response.h"

namespace Pelkor::Services::Tessary {

class MemberProfile;

/// Signs a member of staff in to the back office, for as long as the application runs.
class MemberController {
public:
    /// Opens the production session. Resolves with none, and sends nothing, when it is open
    /// already. The password goes into that one request and nowhere else.
    static Promise<std::optional<DevTools::Request::APIResponse>> Login(
        const std::string& mail, const std::string& password);
    /// Closes the production session.
    static void LogOut();

    static bool IsSessionOpen(std::optional<ENVIRONMENT> environment = {});
    static MemberSession& Session(ENVIRONMENT environment);

    /// Fetched anew at every call.
    static Promise<std::shared_ptr<MemberProfile>> GetProfile();
    /// Also stores each of its applications that is not archived in the application settings.
    static Promise<std::shared_ptr<MemberProfile>> GetProfileAndAddInCache();
};

}  // namespace Pelkor::Services::Tessary
