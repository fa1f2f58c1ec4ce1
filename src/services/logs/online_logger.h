#pragma once

#include <cstdint>
#include <optional>

#include "base/json/json.h"
#include "base/log.h"
#include "core/singletons/singleton.h"

namespace Pelkor::Tools::Runtime {

/// On staff devices, stores every log line of a launch (a session) and uploads the stored sessions
/// to the setting `logs.url` at the next start. On any other device it does nothing.
class OnlineLogger : public Class::Singleton<OnlineLogger> {
public:
    static constexpr const char* idStoreKey = "OnlineLogger_IdStore";
    static constexpr const char* cachedLogsKey = "OnlineLogger_CachedLogs_";
    static constexpr const char* loggerPrefix = "OnlineLogger_";
    /// Of the sessions without an error; those with one stay until they are uploaded.
    static constexpr int savedSessionsLimit = 10;

    /// The hook before the first scene.
    static void InstantiateOnGameStart();

    OnlineLogger();
    OnlineLogger(const OnlineLogger&) = delete;
    ~OnlineLogger();

    std::string GetCurrentLogsKey() const;
    /// Null until a line is stored.
    Json GetCurrentLogsObject() const;
    static std::optional<Json> TryGetSavedLogsSession(std::int64_t id);

    /// The logger lasts as long as the runtime.
    static void DestroyInstance() {}

    /// For a request whose logs lie at update.data.logs: their number divided by the divider, and
    /// an upload body of that many from the front.
    static std::pair<int, Json> PartitionLogsObject(const Json& request, int divider);
    /// Removes that many from the front of such a request.
    static void CutLogsObject(const Json& request, int length);

    /// After every attempt to upload: the body, and whether it arrived.
    Event<Json, bool> LogsSent;

private:
    static void ApplySessionLimit();
    /// The newest first. Each that arrives is forgotten; the others are sent again at the next
    /// start.
    static void UploadStoredSessions();
    static Json FormatLogsRequest(const Json& logs);
    static void SendLogsRequest(std::int64_t id, const Json& body);
    static void Capture(const Log::Line& line);
    /// On the main thread, which alone names the frames of traces.
    void OnLogReceived(const Log::Line& line);

    std::int64_t _sessionTimeStamp = 0;  ///< the session's id: Unix milliseconds at its start
    Json _cachedLogs = Json::Array();
    bool _keepLogsSession = false;
    bool _isStoring = false;
    Subscription _listening = Subscription::None;
};

}  // namespace Pelkor::Tools::Runtime
