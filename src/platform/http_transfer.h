#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/http_client.h"
#include "platform/owned.h"

namespace Platform {

/// One request in libcurl's terms, and its answer as it arrives. For `HttpClient` alone.
class HttpTransfer {
public:
    /// Throws, with a text fit for `HttpResponse::error`, when the request cannot be sent.
    HttpTransfer(const HttpRequest& request, const HttpOptions& options);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return _handle.get(); }

    /// The response, once libcurl has ended the transfer with the given result.
    HttpResponse TakeResponse(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetAddress(const std::string& url);
    void SetHeaders(const HttpFields& headers);
    void SetParts(const std::vector<HttpPart>& parts);
    void SetBody(const std::string& body);
    void SetTimeout(double seconds);
    void EndAfterSilence(std::chrono::duration<double> longest);
    void TrustOnly(const std::filesystem::path& caFile);

    /// Why a transfer over TLS ended, when a redirect tried to lead it off TLS onto plain http.
    std::optional<std::string> RefusedRedirect(CURLcode result) const;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    static int Progress(void* transfer, curl_off_t, curl_off_t received, curl_off_t,
                        curl_off_t sent);

    const std::size_t _largestBody;
    bool _isOverTls = false;
    std::chrono::duration<double> _longestSilence{};
    std::chrono::steady_clock::time_point _lastMoved = std::chrono::steady_clock::now();
    curl_off_t _bytesMoved = 0;  ///< either way, headers included
    bool _fellSilent = false;
    std::string _received;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<curl_mime, curl_mime_free> _parts;
    Owned<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

}  // namespace Platform
