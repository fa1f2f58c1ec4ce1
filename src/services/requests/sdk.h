#pragma once

#include "base/promise.h"
#include "services/requests/login_response.h"

namespace Pelkor {

/// The start of the back-end layer, which every request waits for.
class SDK {
public:
    using LoginResponse = Services::DevTools::Request::LoginResponse;

    /// The first call starts the layer, and with `autoCreateAccount` flushes the request pool
    /// first; later ones share that start, unless it failed. `isSDKInit` marks a call from inside
    /// the start, which resolves at once.
    static Promise<LoginResponse> Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit);

    /// Starts with an account, then without; a failure of either is only logged.
    static Promise<bool> InitServices();

    /// Posts an empty form to the production base address.
    static Promise<Json> Ping();

    /// The layer keeps nothing that needs clearing.
    static void ClearCache() {}
};

}  // namespace Pelkor
