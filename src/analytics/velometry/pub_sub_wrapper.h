#pragma once

#include <vector>

#include "analytics/velometry/service_account.h"
#include "kits/event_parameters.h"

namespace Pelkor::Cloud::Sdk::Google {

/// Publishes events and user properties to the two topics of a cloud message queue, with an access
/// token that it obtains and renews itself. Main thread only, and no call waits for the network.
/// A message that cannot be published is lost.
class PubSubWrapper {
public:
    struct Event {
        std::string name;
        float value = 0;
        Kits::EventParameters parameters;
    };

    /// Starts the first token exchange, once; without settings it only says so.
    static void Init();
    /// Throws before `Init`, and so do the two that publish.
    static PubSubWrapper& Instance();

    /// Whether the `analytics` settings say where to publish.
    static bool IsConfigured();

    /// Whether it holds a token and nothing has failed since. If not, asking starts an exchange,
    /// unless one is running or the last failed too recently.
    static bool IsReady();

    /// A text in `debugLogs` is logged as the message goes out. A flush logs nothing, and its
    /// failure changes nothing.
    static void SendEvents(const std::vector<Event>& events, bool flushing,
                           const std::string& debugLogs = "");
    static void SetUserProperty(const Kits::EventParameters& properties,
                                const std::string& debugLogs = "");

private:
    struct Push {
        std::string body;
        std::string address;
        std::string debugLogs;
        bool flushing = false;
    };

    /// Resolves, whatever the outcome, once no attempt is running.
    Task<> Setup();
    Task<> GetAccessToken();
    /// None, when the key file cannot be used.
    Task<std::optional<ServiceAccount::Assertion>> TryGetJwt();
    void NoteOutcome(bool hasToken);

    Task<> PreparePushMessage(Push push);
    Task<> PushMessage(Push push);

    ServiceAccount _account;
    std::string _accessToken;
    int _tokenExpiracy = 0;  ///< seconds since 1970
    bool _isReady = false;

    Task<> _attempt = Task<>::Resolved();
    double _retryDelay = 0;     ///< real seconds; 0 unless the last attempt failed
    double _nextAttemptAt = 0;  ///< real time

    std::string _unaccessiblePrivateKeyError;  ///< for the next push to report
};

}  // namespace Pelkor::Cloud::Sdk::Google
