/*
 * Sends requests through one shared client and hands each response to Tasks::Post, so the promise
 * is resolved from a posted task and not inside the client's callback.
 */
#include "engine/http.h"

#include "engine/routines/tasks.h"
#include "engine/runtime.h"
#include "platform/http_client.h"

namespace Engine::Http {
namespace {

struct SharedClient {
    Platform::HttpClient client{{.caFile = Runtime::Current().Settings().caFile}};
};

}  // namespace

Promise<Platform::HttpResponse> Send(Platform::HttpRequest request) {
    Promise<Platform::HttpResponse> answer;
    State<SharedClient>().client.Send(
        std::move(request), [answer, delay = Tasks::DelayQuit()](Platform::HttpResponse response) {
            // The task takes its own copy of `delay`, so the hold on quitting lasts until the
            // promise has been resolved.
            Tasks::Post([answer, delay, response = std::move(response)]() mutable {
                answer.Resolve(std::move(response));
            });
        });
    return answer;
}

}  // namespace Engine::Http
