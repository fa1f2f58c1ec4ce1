#include "analytics/velometry/pub_sub_wrapper.h"

#include "analytics/center/utc_time.h"
#include "analytics/velometry/http_client_manager.h"
#include "base/json/json.h"
#include "base/log.h"
#include "engine/runtime.h"

namespace Pelkor::Cloud::Sdk::Google {

namespace {

using HTTPClient::Manager::HttpClientManager;
using Platform::HttpResponse;
using Services::ExternalServices::Analytics::UtcSeconds;

constexpr int kRenewalMargin = 5 * 60;  ///< seconds before its expiry at which a token is renewed
constexpr double kFirstRetryDelay = 1;  ///< real seconds
constexpr double kLongestRetryDelay = 60;  ///< real seconds

struct Slot {
    std::optional<PubSubWrapper> instance;
};

struct AccessTokenResponse {
    std::string access_token;
};

const Platform::Settings::Analytics& Settings() {
    return Engine::Runtime::Current().Settings().analytics;
}

std::string PublishAddress(std::string_view topic) {
    return fmt::format("{}/v1/projects/{}/topics/{}:publish", Settings().publishUrl,
                       Settings().project, topic);
}

Json GenerateMessage(const Kits::EventParameters& entries, Json attributes = Json::Object()) {
    for (const auto& [key, value] : entries) {
        attributes.Set(key, Kits::ToText(value));
    }
    return Json::Object({{"attributes", attributes}});
}

Json::Elements GenerateMessages(const std::vector<PubSubWrapper::Event>& events) {
    Json::Elements messages;
    for (const auto& [name, value, parameters] : events) {
        messages.push_back(GenerateMessage(
            parameters, Json::Object({{"name", name}, {"value", Kits::ToText(value)}})));
    }
    return messages;
}

std::string JsonFormatter(Json::Elements messages) {
    return Json::Object({{"messages", Json::Array(std::move(messages))}}).ToString();
}

/// Throws for an error status.
std::string BodyOf(const HttpResponse& response) {
    if (const std::optional<std::string> failure = response.Failure()) {
        throw std::runtime_error(*failure);
    }
    return response.body;
}

AccessTokenResponse ReadToken(const std::string& body) {
    const Json token = Json::Parse(body)["access_token"];
    if (!token.IsString() || token.Value().empty()) {
        throw std::runtime_error("The reply holds no access token");
    }
    return {token.Value()};
}

Promise<AccessTokenResponse> Exchange(const std::string& assertion) {
    const std::string form = Platform::EncodeForm(
        {{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", assertion}});
    return HttpClientManager::Instance()
        .PostAsync(Settings().tokenUrl, {"application/x-www-form-urlencoded", form})
        .Then(BodyOf)
        .Then(ReadToken);
}

Promise<std::string> Publish(const std::string& address, const std::string& body,
                             const std::string& token) {
    HttpClientManager::Headers headers = HttpClientManager::RequestHeaders();
    headers.emplace_back("Authorization", "Bearer " + token);
    return HttpClientManager::Instance().PostJsonAsync(address, body, headers).Then(BodyOf);
}

}  // namespace

void PubSubWrapper::Init() {
    std::optional<PubSubWrapper>& instance = State<Slot>().instance;
    if (instance) {
        return;
    }
    instance.emplace().Setup();
    if (!IsConfigured()) {
        Log::Info(
            "No analytics are sent: that takes the settings analytics.project, token_url and "
            "publish_url");
    }
}

PubSubWrapper& PubSubWrapper::Instance() {
    std::optional<PubSubWrapper>& instance = State<Slot>().instance;
    if (!instance) {
        throw std::logic_error(
            "You must call PubSubWrapper.Init() before using its other static methods");
    }
    return *instance;
}

bool PubSubWrapper::IsConfigured() {
    return !Settings().project.empty() && !Settings().tokenUrl.empty() &&
           !Settings().publishUrl.empty();
}

bool PubSubWrapper::IsReady() {
    std::optional<PubSubWrapper>& instance = State<Slot>().instance;
    if (instance && !instance->_isReady) {
        instance->Setup();
    }
    return instance && instance->_isReady;
}

void PubSubWrapper::SendEvents(const std::vector<Event>& events, bool flushing,
                               const std::string& debugLogs) {
    Instance().PreparePushMessage({JsonFormatter(GenerateMessages(events)),
                                   PublishAddress("user_event"), debugLogs, flushing});
}

void PubSubWrapper::SetUserProperty(const Kits::EventParameters& properties,
                                    const std::string& debugLogs) {
    Instance().PreparePushMessage(
        {JsonFormatter({GenerateMessage(properties)}), PublishAddress("user_property"), debugLogs});
}

Task<> PubSubWrapper::Setup() {
    if (IsConfigured() && !_attempt.IsPending() && Engine::Time::Real() >= _nextAttemptAt) {
        _attempt = GetAccessToken();
    }
    return _attempt;
}

Task<> PubSubWrapper::GetAccessToken() {
    const std::shared_ptr<void> quitDelay = Engine::Tasks::DelayQuit();
    const std::optional<ServiceAccount::Assertion> assertion = co_await TryGetJwt();
    if (!assertion) {
        NoteOutcome(false);
        co_return;
    }
    try {
        const AccessTokenResponse reply = co_await Exchange(assertion->jwt);
        _accessToken = reply.access_token;
        _tokenExpiracy = assertion->expiry;
        _unaccessiblePrivateKeyError.clear();
        NoteOutcome(true);
    } catch (const std::exception& error) {
        Log::Error("GetAccessToken failed : {}", error.what());
        NoteOutcome(false);
    }
}

Task<std::optional<ServiceAccount::Assertion>> PubSubWrapper::TryGetJwt() {
    try {
        co_return co_await _account.GetJwt();
    } catch (const MissingKeyFile& error) {
        _unaccessiblePrivateKeyError = error.what();
        Log::Error("{}", _unaccessiblePrivateKeyError);
        co_return std::nullopt;
    } catch (const std::exception& /*unusableKey*/) {
        co_return std::nullopt;
    }
}

void PubSubWrapper::NoteOutcome(bool hasToken) {
    _isReady = hasToken;
    _retryDelay = hasToken ? 0 : std::clamp(_retryDelay * 2, kFirstRetryDelay, kLongestRetryDelay);
    _nextAttemptAt = Engine::Time::Real() + _retryDelay;
}

Task<> PubSubWrapper::PreparePushMessage(Push push) {
    if (!_unaccessiblePrivateKeyError.empty()) {
        Log::Error("{}", std::exchange(_unaccessiblePrivateKeyError, ""));
        co_return;
    }
    const std::shared_ptr<void> quitDelay = Engine::Tasks::DelayQuit();
    if (UtcSeconds() + kRenewalMargin >= _tokenExpiracy) {
        co_await Setup();
    }
    const Task<> pushed = PushMessage(std::move(push));
    co_await pushed;
}

Task<> PubSubWrapper::PushMessage(Push push) {
    const bool isLogged = !push.flushing && !push.debugLogs.empty();
    if (isLogged) {
        Log::Info("PubSubWrapper: Sending {}", push.debugLogs);
    }
    try {
        co_await Publish(push.address, push.body, _accessToken);
        if (isLogged) {
            Log::Info("PubSubWrapper: Message containing {} was sent", push.debugLogs);
        }
    } catch (const std::exception& error) {
        if (!push.flushing) {
            _isReady = false;
            Log::Error("PushMessage failed : {}", error.what());
        }
    }
}

}  // namespace Pelkor::Cloud::Sdk::Google
