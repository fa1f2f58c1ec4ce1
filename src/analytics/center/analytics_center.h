#pragma once

#include <cstdint>
#include <vector>

#include "analytics/center/event_parameters_keys.h"
#include "analytics/center/providers_naming.h"
#include "base/promise.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// The one door for analytics, on the main thread. What is sent waits for `Init`, and then for each
/// addressed provider to be ready; it reaches every provider in the order in which it was sent.
class AnalyticsCenter {
public:
    /// Exact names. One that no provider has is passed over, and one listed twice is served twice.
    using Providers = std::vector<std::string>;

    /// Where the player is, which every event is stamped with.
    struct Whereabouts {
        std::string lastOpenedMenuName;
        std::string lastModeNameStarted;
        int lastLevelStarted = -1;
    };

    /// Makes and starts the providers, once.
    static void Init();

    /// Normalises the event at once: its name and keys go to lower case with blanks for
    /// underscores, nulls are dropped, and its count and the player's whereabouts are added.
    static void SendEvent(const std::string& name, const Providers& providers, float value = 1,
                          EventParameters parameters = {});
    static void SendGamePlayEvent(const std::string& name, float value = 1,
                                  EventParameters parameters = {});
    static void SendUAEvent(const std::string& name, float value = 1,
                            EventParameters parameters = {});

    /// A property is passed on as it is. Both resolve once the centre exists.
    static Promise<> SetUserProperty(const std::string& key, const EventValue& value,
                                     const Providers& providers = {});
    static Promise<> SaveUserProperties(const Providers& providers);

    /// Names from the configurations, in their order.
    static Providers GetAllProviders();
    static Providers GetGamePlayProviders();
    static Providers GetGamePlayProviders(const std::string& excluded);
    static Providers GetUAProviders();

    /// Does nothing until `Init` has returned.
    static void RegisterProvidersInitCallBack(const std::string& provider,
                                              std::function<void()> callback);

    static Whereabouts& Current();

    /// Whole seconds since 1970.
    static std::string GetCurrentUtcTimestamp();

private:
    static void DefineProviders();
    static void InitProviders();
    static void NormalizeEvent(std::string& name, EventParameters& parameters);
    static void CompleteSendingEvent(const std::string& name, const Providers& providers,
                                     float value, const EventParameters& parameters);
    static Promise<> WaitForInitialization();
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
