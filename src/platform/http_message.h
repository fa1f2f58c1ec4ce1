#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// Names and their values, in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

/// One part of a multipart form: a plain field, or a file when it has a file name.
struct HttpPart {
    std::string name;
    std::string content;
    std::optional<std::string> fileName;
    std::string contentType;  ///< empty for the usual one
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields headers;

    /// What a POST carries. It goes as a URL-encoded form unless a Content-Type header says else.
    std::string body;
    /// When there are any, a POST carries these as multipart/form-data in place of the body.
    std::vector<HttpPart> parts;

    double timeoutSeconds = 0;  ///< real seconds for the whole exchange; 0 for no limit
};

struct HttpResponse {
    int status = 0;  ///< 0 when there is an error
    std::string body;

    /// Why no whole answer came, such as "Cannot resolve destination host"; an answer with an error
    /// status has none. It never quotes the request, and of where a redirect pointed it quotes no
    /// user, password, query or fragment, so it is safe to log.
    std::optional<std::string> error;

    /// For callers to whom an error status is a failure too: the error, else a text such as
    /// "HTTP error 404" for a status outside the 200s, else none.
    std::optional<std::string> Failure() const;
};

/// The fields as a URL-encoded form or query: "name=value&name=value", percent-encoded.
std::string EncodeForm(const HttpFields& fields);

}  // namespace Platform
