#pragma once

#include <optional>
#include <string>

#include "base/json/json.h"
#include "base/promise.h"
#include "core/network/form_file.h"

namespace Platform {
struct HttpRequest;
}

namespace Pelkor::Tools::Network {

/// The kit's HTTP transport. Any thread may call, and every promise settles on the main thread: it
/// rejects with the client's own text when the network fails, and with the reader's when an answer
/// that should be JSON is not.
class WebRequest {
public:
    using FormFile = Services::DevTools::Request::FormFile;

    /// The time-out, in seconds, of every caller that has no setting for it.
    static constexpr int kUsualTimeout = 5000;

    /// An error status is no failure here: its body is parsed like any other.
    static Promise<Json> GetRequest(std::string url);

    /// Posts the object's members as the fields of a form, multipart when there is a file. An empty
    /// object gains, and sends, the member "Fill". The time-out is in seconds; an error status
    /// rejects.
    static Promise<Json> PostRequest(std::string url, const Json& parameters, int requestTimeout,
                                     const std::optional<FormFile>& file = {});

    /// An error status rejects.
    static Promise<std::string> DownloadTextFile(std::string url);

    /// A document that is no object gives null.
    static Promise<Json> DownloadJSON(const std::string& url);

    /// The address with the object's members appended to its query, percent-encoded.
    static std::string BuildQueryString(const std::string& url, const Json& queryStrings);

private:
    static Promise<Json> GetRequestRoutine(Platform::HttpRequest request);
    static Promise<Json> PostRequestRoutine(Platform::HttpRequest request, int requestTimeout);
    /// For tooling, which may wait as long as it takes.
    static Promise<Json> PostRequestRoutineEditor(Platform::HttpRequest request);
    static Promise<std::string> DownloadTextFileRoutine(Platform::HttpRequest request);
};

}  // namespace Pelkor::Tools::Network
