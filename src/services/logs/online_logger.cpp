#include "services/logs/online_logger.h"

#include <algorithm>
#include <ranges>

#include <fmt/chrono.h>

#include "core/network/web_request.h"
#include "core/records/json_object_class.h"
#include "core/staff/pelkorer_checker.h"
#include "core/storage/data_cache.h"
#include "core/storage/data_save.h"
#include "engine/routines/tasks.h"
#include "engine/runtime.h"
#include "engine/time.h"

namespace Pelkor::Tools::Runtime {
namespace {

using Extensions::JSONExtensions;
using Services::CustomUserData::DataSave;
using Services::DevTools::Cache::DataCache;
using Services::ExternalServices::PelkorerChecker::PelkorerChecker;
using Ids = std::vector<std::int64_t>;
using Lines = Libs::JSON::RecordList<Libs::JSON::JSONObjectClass>;

constexpr const char* kUploadRoute = "/api/public/logs/save";

std::string KeyOf(std::int64_t id) {
    return fmt::format("{}{}", OnlineLogger::cachedLogsKey, id);
}

Ids StoredIds() {
    return DataSave::Get(OnlineLogger::idStoreKey, Ids());
}

void Forget(std::int64_t id) {
    DataCache::RemoveOne(KeyOf(id));
    Ids ids = StoredIds();
    std::erase(ids, id);
    DataSave::Set(OnlineLogger::idStoreKey, ids);
}

/// A new id, which is no stored session's even when the calendar has been set back.
std::int64_t OpenSession() {
    Ids ids = StoredIds();
    auto id = static_cast<std::int64_t>(DataCache::GetTimeStamp());
    while (std::ranges::find(ids, id) != ids.end()) {
        ++id;
    }
    ids.push_back(id);
    DataSave::Set(OnlineLogger::idStoreKey, ids);
    return id;
}

/// ISO 8601 in UTC, with seven digits of the second.
std::string DateText() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = Engine::Time::Calendar();
    const auto second = floor<seconds>(now);
    return fmt::format("{:%FT%T}.{:07}Z", fmt::gmtime(system_clock::to_time_t(second)),
                       duration_cast<Ticks>(now - second).count());
}

const char* LogTypeOf(const Log::Line& line) {
    if (line.isException) {
        return "exception";
    }
    return line.level == Log::Level::Error     ? "error"
           : line.level == Log::Level::Warning ? "warning"
                                               : "log";
}

Json RecordOf(const Log::Line& line) {
    const Platform::DeviceFacts& device = Engine::Runtime::Current().Device();
    return Json::Object({{"log", line.message},
                         {"deviceId", device.uniqueIdentifier},
                         {"deviceName", device.model},
                         {"service", device.identifier},
                         {"date", DateText()},
                         {"type", "app"},
                         {"logType", LogTypeOf(line)},
                         {"stackTrace", line.trace.Text()},
                         {"env", "prod"}});
}

Lines LinesOf(const Json& request) {
    return JSONExtensions::ConvertIntoList<Libs::JSON::JSONObjectClass>(
               request["update"]["data"]["logs"])
        .value_or(Lines());
}

void ReportUpload(const Json& body, bool hasArrived) {
    // An upload that is refused on the spot ends while the logger is still being made.
    Engine::Tasks::Post([=] { OnlineLogger::Instance().LogsSent.Raise(body, hasArrived); });
}

}  // namespace

void OnlineLogger::InstantiateOnGameStart() {
    if (PelkorerChecker::IsPelkorer()) {
        Instance();
    }
}

OnlineLogger::OnlineLogger() {
    if (!PelkorerChecker::IsPelkorer()) {
        return;
    }
    Log::Info("Create Logger");
    ApplySessionLimit();
    UploadStoredSessions();
    _sessionTimeStamp = OpenSession();
    _listening = Log::ListenWithTraces(Capture);
}

OnlineLogger::~OnlineLogger() {
    Log::StopListening(_listening);
}

std::string OnlineLogger::GetCurrentLogsKey() const {
    return KeyOf(_sessionTimeStamp);
}

Json OnlineLogger::GetCurrentLogsObject() const {
    return DataCache::GetJSONObject(GetCurrentLogsKey());
}

std::optional<Json> OnlineLogger::TryGetSavedLogsSession(std::int64_t id) {
    const Json session = DataCache::GetJSONObject(KeyOf(id));
    return session.IsNull() ? std::nullopt : std::optional(session);
}

std::pair<int, Json> OnlineLogger::PartitionLogsObject(const Json& request, int divider) {
    if (divider <= 0) {
        throw std::out_of_range("The divider must be positive");
    }
    Lines lines = LinesOf(request);
    lines.resize(lines.size() / divider);
    return {static_cast<int>(lines.size()),
            FormatLogsRequest(JSONExtensions::ConvertIntoJSONArray(lines))};
}

void OnlineLogger::CutLogsObject(const Json& request, int length) {
    Lines lines = LinesOf(request);
    if (length < 0 || length > std::ssize(lines)) {
        throw std::out_of_range("The request has not that many logs");
    }
    lines.erase(lines.begin(), lines.begin() + length);
    request["update"]["data"].Set("logs", JSONExtensions::ConvertIntoJSONArray(lines));
}

void OnlineLogger::ApplySessionLimit() {
    Ids expendable;
    for (const std::int64_t id : StoredIds()) {
        const std::optional<Json> session = TryGetSavedLogsSession(id);
        if (!session) {
            Forget(id);
        } else if (!(*session)["keepSession"].AsBool()) {
            expendable.push_back(id);
        }
    }
    std::ranges::sort(expendable, std::greater());
    std::ranges::for_each(expendable | std::views::drop(savedSessionsLimit), Forget);
}

void OnlineLogger::UploadStoredSessions() {
    const Ids ids = StoredIds();
    for (const std::int64_t id : ids | std::views::reverse) {
        if (const std::optional<Json> session = TryGetSavedLogsSession(id)) {
            SendLogsRequest(id, FormatLogsRequest((*session)["logs"]));
        } else {
            Forget(id);
        }
    }
}

Json OnlineLogger::FormatLogsRequest(const Json& logs) {
    return Json::Object({{"logs", logs}});
}

void OnlineLogger::SendLogsRequest(std::int64_t id, const Json& body) {
    using Network::WebRequest;
    const std::string& baseUrl = Engine::Runtime::Current().Settings().logs.url;
    const std::string serviceURL = baseUrl + kUploadRoute;
    const auto upload = Promise<Json>::Attempt([&] {
        Platform::RequireSetting(baseUrl, "logs.url");
        return WebRequest::PostRequest(serviceURL, body, WebRequest::kUsualTimeout);
    });
    upload.Done(
        [id, body] {
            Log::Info("[Online Logger] Logs with id {} sent with success !", id);
            Forget(id);
            ReportUpload(body, true);
        },
        [id, body, serviceURL](const std::exception_ptr& error) {
            Log::Warning("[Online Logger] Failed to send log with id {} to {} : {}", id, serviceURL,
                         Log::MessageOf(error));
            ReportUpload(body, false);
        });
}

void OnlineLogger::Capture(const Log::Line& line) {
    if (!Context::Current().IsMainThread()) {
        Engine::Tasks::Post([level = line.level, message = line.message,
                             isException = line.isException, trace = line.trace] {
            Capture({level, message, isException, trace});
        });
    } else if (auto* logger = Context::Current().Find<OnlineLogger>()) {
        logger->OnLogReceived(line);
    }
}

void OnlineLogger::OnLogReceived(const Log::Line& line) {
    // An exception's line is an error line too.
    _keepLogsSession = _keepLogsSession || line.level == Log::Level::Error;
    _cachedLogs.Add(RecordOf(line));
    // A line that storing itself brings about is stored with the next one.
    if (std::exchange(_isStoring, true)) {
        return;
    }
    DataCache::CacheJSONObject(GetCurrentLogsKey(), Json::Object({{"keepSession", _keepLogsSession},
                                                                  {"sessionId", ""},
                                                                  {"logs", _cachedLogs}}));
    _isStoring = false;
}

}  // namespace Pelkor::Tools::Runtime
