#include "platform/http_transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text/strings.h"

namespace Platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr long kMostRedirects = 10;
constexpr double kLongestTimeout = 7 * 24 * 3600;  ///< seconds; well inside what libcurl takes

/// Fixed texts, since libcurl's detailed ones quote the address.
const char* ErrorText(CURLcode result) {
    switch (result) {
        case CURLE_URL_MALFORMAT:
            return "Malformed URL";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "Unsupported protocol";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve proxy";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "Cannot verify the certificate of destination host";
        case CURLE_SSL_CACERT_BADFILE:
            return "Cannot read the certificate authorities";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Too many redirects";
        case CURLE_GOT_NOTHING:
            return "Received no response";
        case CURLE_PARTIAL_FILE:
            return "Response was cut off";
        case CURLE_WRITE_ERROR:
            return "Response is too large";
        default:
            return curl_easy_strerror(result);
    }
}

using ParsedUrl = Owned<CURLU, curl_url_cleanup>;

/// Throws unless the address is whole: libcurl by itself would guess at a missing scheme.
ParsedUrl Parse(const std::string& url) {
    ParsedUrl parsed(curl_url());
    if (url.find('\0') != url.npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw std::invalid_argument(ErrorText(CURLE_URL_MALFORMAT));
    }
    return parsed;
}

/// Throws when the address has no such part.
std::string TextOf(const ParsedUrl& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) {
        throw std::invalid_argument(ErrorText(CURLE_URL_MALFORMAT));
    }
    return Owned<char, curl_free>(text).get();
}

/// In lower case; throws when the address has no such part.
std::string PartOf(const ParsedUrl& url, CURLUPart part) {
    return Strings::ToLower(TextOf(url, part));
}

/// The address without what may hold a secret: its user, password, query and fragment.
std::string WithoutSecrets(ParsedUrl url) {
    for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS,
                                 CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        curl_url_set(url.get(), part, nullptr, 0);
    }
    return TextOf(url, CURLUPART_URL);
}

/// The host as libcurl gives it back, which spells a numeric address in its plain dotted form.
bool IsThisMachine(std::string_view host) {
    const std::vector<std::string> numbers = Strings::Split(host, '.');
    const auto isByte = [](const std::string& text) {
        return Strings::ToNumber<std::uint8_t>(text).has_value();
    };
    const bool isLoopbackNumber =
        numbers.size() == 4 && numbers[0] == "127" && std::ranges::all_of(numbers, isByte);
    return host == "localhost" || host == "[::1]" || isLoopbackNumber;
}

/// A line break would let a value, such as a token that a server gave, add headers of its own.
const char* HeaderText(const std::string& text) {
    if (text.find_first_of("\r\n") != text.npos) {
        throw std::invalid_argument("Malformed header");
    }
    return text.c_str();
}

}  // namespace

bool LeadsToThisMachine(const std::string& url) {
    try {
        return IsThisMachine(PartOf(Parse(url), CURLUPART_HOST));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

template <class Value>
void HttpTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode result = curl_easy_setopt(Handle(), option, value); result != CURLE_OK) {
        throw std::runtime_error(ErrorText(result));
    }
}

HttpTransfer::HttpTransfer(const HttpRequest& request, const HttpOptions& options)
    : _largestBody(options.largestBody) {
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a transfer waits for its name look-up to end.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);

    SetAddress(request.url);
    SetHeaders(request.headers);
    // A transfer with a time limit of its own is left to it, however long.
    if (request.timeoutSeconds > 0) {
        SetTimeout(request.timeoutSeconds);
    } else {
        EndAfterSilence(options.longestSilence);
    }
    if (!options.caFile.empty()) {
        TrustOnly(options.caFile);
    }
    if (request.method == HttpMethod::Post) {
        request.parts.empty() ? SetBody(request.body) : SetParts(request.parts);
    }
}

void HttpTransfer::SetAddress(const std::string& url) {
    const ParsedUrl parsed = Parse(url);
    if (IsThisMachine(PartOf(parsed, CURLUPART_HOST))) {
        Set(CURLOPT_PROXY, "");
    }
    _isOverTls = PartOf(parsed, CURLUPART_SCHEME) == "https";
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // What was meant for TLS, a header or a body, is never sent again in the clear.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, _isOverTls ? kSecureProtocols : kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
}

void HttpTransfer::SetHeaders(const HttpFields& headers) {
    // Spares a large body the round trip of asking whether it may be sent.
    _headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : headers) {
        curl_slist_append(_headers.get(), HeaderText(fmt::format("{}: {}", name, value)));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::SetParts(const std::vector<HttpPart>& parts) {
    _parts.reset(curl_mime_init(Handle()));
    for (const HttpPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(_parts.get());
        curl_mime_name(added, part.name.c_str());
        curl_mime_data(added, part.content.data(), part.content.size());
        if (part.fileName) {
            curl_mime_filename(added, part.fileName->c_str());
        }
        if (!part.contentType.empty()) {
            curl_mime_type(added, HeaderText(part.contentType));
        }
    }
    Set(CURLOPT_MIMEPOST, _parts.get());
}

void HttpTransfer::SetBody(const std::string& body) {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.data());
}

void HttpTransfer::SetTimeout(double seconds) {
    const double milliseconds = std::ceil(std::min(seconds, kLongestTimeout) * 1000);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
}

void HttpTransfer::EndAfterSilence(std::chrono::duration<double> longest) {
    _longestSilence = longest;
    Set(CURLOPT_XFERINFOFUNCTION, &Progress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
}

void HttpTransfer::TrustOnly(const std::filesystem::path& caFile) {
    Set(CURLOPT_CAINFO, caFile.c_str());
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self._received.size() + count > self._largestBody) {
        return CURL_WRITEFUNC_ERROR;
    }
    self._received.append(bytes, count);
    return count;
}

int HttpTransfer::Progress(void* transfer, curl_off_t, curl_off_t received, curl_off_t,
                           curl_off_t sent) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    long headerBytes = 0;
    curl_easy_getinfo(self.Handle(), CURLINFO_HEADER_SIZE, &headerBytes);
    // A redirect starts the counts of the body afresh, so any change is a sign of life.
    const curl_off_t moved = received + sent + headerBytes;
    const auto now = std::chrono::steady_clock::now();
    if (moved != self._bytesMoved) {
        self._bytesMoved = moved;
        self._lastMoved = now;
    }
    self._fellSilent = now - self._lastMoved > self._longestSilence;
    return self._fellSilent ? 1 : 0;
}

std::optional<std::string> HttpTransfer::RefusedRedirect(CURLcode result) const {
    long redirects = 0;
    char* target = nullptr;  // where the last redirect pointed, once libcurl has refused it
    curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_COUNT, &redirects);
    curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &target);
    if (!_isOverTls || result != CURLE_UNSUPPORTED_PROTOCOL || redirects == 0 ||
        target == nullptr) {
        return std::nullopt;
    }
    try {
        ParsedUrl parsed = Parse(target);
        if (PartOf(parsed, CURLUPART_SCHEME) != "http") {
            return std::nullopt;
        }
        return fmt::format("Refused a redirect to plain http: {}",
                           WithoutSecrets(std::move(parsed)));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

HttpResponse HttpTransfer::TakeResponse(CURLcode result) {
    if (result == CURLE_ABORTED_BY_CALLBACK && _fellSilent) {
        return {.error = fmt::format("Request timeout: the server was silent for {:g} s",
                                     _longestSilence.count())};
    }
    if (result != CURLE_OK) {
        return {.error = RefusedRedirect(result).value_or(ErrorText(result))};
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(_received)};
}

}  // namespace Platform
