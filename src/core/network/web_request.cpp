/*
 * Sends HTTP requests and turns the answers into text or JSON. GetRequest has its own routine,
 * which parses the body whatever the status, while posts and downloads share
 * DownloadTextFileRoutine, which rejects on any failure the response reports. Inside the
 * continuations an exception is the way to reject the promise, so parse errors reach the caller
 * like network errors.
 */
#include "core/network/web_request.h"

#include "core/logging/vantle_log.h"
#include "engine/http.h"

namespace Pelkor::Tools::Network {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;
using Services::UI::LogConsole::LogSource;
using Services::UI::LogConsole::VantleLog;

Platform::HttpFields FieldsOf(const Json& object) {
    Platform::HttpFields fields;
    for (const auto& [key, value] : object.Members()) {
        fields.emplace_back(key, value.Value());
    }
    return fields;
}

HttpRequest FormPost(std::string url, const Json& parameters,
                     const std::optional<WebRequest::FormFile>& file) {
    // An object is used through a shared handle, so the filler set below also shows in the
    // caller's object. For a value that is no object a fresh one takes its place, and the caller's
    // stays as it was.
    const Json form = parameters.IsObject() ? parameters.AsObject() : Json::Object();
    if (form.Count() == 0) {
        form.Set("Fill", "Empty");
    }
    HttpRequest request{.method = Platform::HttpMethod::Post, .url = std::move(url)};
    if (!file) {
        request.body = Platform::EncodeForm(FieldsOf(form));
        return request;
    }
    // Reading unset bytes would throw here; PostRequest has turned such a file away beforehand.
    // The file goes in front of the fields.
    request.parts.push_back({"file", file->Bytes.value(), file->Name, file->MimeType.value_or("")});
    for (auto& [name, content] : FieldsOf(form)) {
        request.parts.push_back({std::move(name), std::move(content)});
    }
    return request;
}

// The fragment is cut off first, because a '?' after '#' starts no query: "/a?x=1" has one,
// "/a#b?c" has none.
bool HasQuery(std::string_view url) {
    url = url.substr(0, url.find('#'));
    const std::size_t mark = url.find('?');
    return mark != std::string_view::npos && mark + 1 < url.size();
}

}  // namespace

Promise<Json> WebRequest::GetRequest(std::string url) {
    return GetRequestRoutine({.url = std::move(url)});
}

Promise<Json> WebRequest::PostRequest(std::string url, const Json& parameters, int requestTimeout,
                                      const std::optional<FormFile>& file) {
    // Tested ahead of FormPost, so the caller gets a rejected promise instead of an exception.
    if (file && !file->Bytes) {
        return Promise<Json>::Rejected("The attachment " + file->Name + " could not be read");
    }
    return PostRequestRoutine(FormPost(std::move(url), parameters, file), requestTimeout);
}

Promise<std::string> WebRequest::DownloadTextFile(std::string url) {
    return DownloadTextFileRoutine({.url = std::move(url)});
}

Promise<Json> WebRequest::DownloadJSON(const std::string& url) {
    // The address is captured by value, since the answer may arrive after the caller's string has
    // gone.
    return DownloadTextFile(url).Then([url](const std::string& text) {
        VantleLog::Log(LogSource::Web, "Content : " + text);
        // Text that does not parse and a literal null both end up as null here, and so reject with
        // the same message.
        const Json document = Json::TryParse(text).value_or(Json());
        if (document.IsNull()) {
            throw std::runtime_error("Can't parse content at url : " + url);
        }
        return document.AsObject();
    });
}

// With the member y = 2, "/a" becomes "/a?y=2" and "/a?x=1" becomes "/a?x=1&y=2".
std::string WebRequest::BuildQueryString(const std::string& url, const Json& queryStrings) {
    return url + (HasQuery(url) ? '&' : '?') + Platform::EncodeForm(FieldsOf(queryStrings));
}

Promise<Json> WebRequest::GetRequestRoutine(HttpRequest request) {
    return Engine::Http::Send(std::move(request)).Then([](const HttpResponse& response) {
        if (response.error) {
            VantleLog::Log(*response.error);
            throw std::runtime_error(*response.error);
        }
        return Json::Parse(response.body);
    });
}

Promise<Json> WebRequest::PostRequestRoutine(HttpRequest request, int requestTimeout) {
    // Only posts set a time-out; the other requests go out with the default of HttpRequest.
    request.timeoutSeconds = requestTimeout;
    return DownloadTextFileRoutine(std::move(request)).Then([](const std::string& body) {
        return Json::Parse(body);
    });
}

Promise<Json> WebRequest::PostRequestRoutineEditor(HttpRequest request) {
    return PostRequestRoutine(std::move(request), 0);
}

Promise<std::string> WebRequest::DownloadTextFileRoutine(HttpRequest request) {
    return Engine::Http::Send(std::move(request)).Then([](const HttpResponse& response) {
        if (const std::optional<std::string> failure = response.Failure()) {
            throw std::runtime_error(*failure);
        }
        return response.body;
    });
}

}  // namespace Pelkor::Tools::Network
