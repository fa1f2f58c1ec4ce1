#pragma once

#include "base/promise.h"
#include "platform/http_message.h"

namespace Engine::Http {

/// Sends a request over the runtime's one client; any thread may call. The promise resolves on the
/// main thread, in focus or not, and never rejects: a failure is in the response. A quit waits a
/// moment for requests in flight.
Promise<Platform::HttpResponse> Send(Platform::HttpRequest request);

}  // namespace Engine::Http
