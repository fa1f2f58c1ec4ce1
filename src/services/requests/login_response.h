/*
 * Reads two login fields out of an API response, which it rebuilds from that response's JSON, so a
 * login result can come from a real answer or from a ready-made success or failure.
 */
#pragma once

#include "services/requests/api_response.h"

namespace Pelkor::Services::DevTools::Request {

/// The outcome of starting the back-end layer.
class LoginResponse final : public APIResponse {
public:
    explicit LoginResponse(const APIResponse& response)
        : APIResponse(response.ToJSON()),
          IsNewUser(Data["new_user"].AsBool()),
          MergeFrom(Data["mergeFrom"].Value()) {}

    static LoginResponse ValidResponse() { return LoginResponse(SuccessResponse()); }
    static LoginResponse InvalidResponse() { return LoginResponse(FailResponse()); }

    bool IsNewUser;
    std::string MergeFrom;
};

}  // namespace Pelkor::Services::DevTools::Request
