/*
 * Turns the steps of an ad's life into analytics events and keeps a lasting count of successful
 * displays. The public methods choose a name, status, action and value, and pass them to
 * `AdsEvent`, which sends the event in two forms and then saves the counts; `InitializeAdProvider`
 * alone sends its event directly. The counts live in shared state, filled from the data cache by
 * `Init`, which has to run before they are changed or written.
 */
#include "ads/mechanisms/ads_events.h"

#include <algorithm>
#include <limits>
#include <map>

#include "analytics/center/analytics_center.h"
#include "base/context.h"
#include "base/text/strings.h"
#include "base/text/text_of.h"
#include "core/storage/data_cache.h"

namespace Pelkor::Services::ExternalServices::Ads {
namespace {

using Analytics::AnalyticsCenter;
using Analytics::ProvidersNaming;
using DevTools::Cache::DataCache;
using Kits::EventParameters;
using Monetization::AdType::AD_TYPE;

struct AdCounts {
    std::map<AD_TYPE, int> AD_COUNTS;
    bool initialized = false;
};

// Used as it stands for the cache and in lower case for the user property, so a change here
// affects both.
std::string CountKey(AD_TYPE type) {
    return TextOf(type) + " count";
}

std::string LowerName(auto value) {
    return Strings::ToLower(TextOf(value));
}

// Drops the fraction of a millisecond: 0.0125 s gives 12.
int Milliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

/// The event's own parameters, then those of the extras whose keys are still free.
EventParameters Merged(EventParameters own, const EventParameters& extras) {
    for (const auto& [key, value] : extras) {
        // The event's own value wins: an "error" among the extras can't replace the one passed to
        // `FailedDisplayAd`.
        if (!own.Contains(key)) {
            own[key] = value;
        }
    }
    return own;
}

}  // namespace

void AdsEvents::InitializeAdProvider(INIT_STATE state, const std::string& providerName,
                                     Parameters parameters) {
    Init();
    // Set after the caller's parameters arrive, so these two keys overwrite the caller's.
    parameters["state"] = TextOf(state);
    parameters["provider name"] = providerName;
    AnalyticsCenter::SendGamePlayEvent("initialize ad provider", 1, std::move(parameters));
}

void AdsEvents::ButtonClickedAd(AD_TYPE type, const std::string& location,
                                const Parameters& parameters) {
    AdsEvent("button clicked", type, STATUS::START, ACTION::BUTTON_CLICKED, 1, location,
             parameters);
}

void AdsEvents::StartDisplayAd(AD_TYPE type, const std::string& location,
                               const Parameters& parameters) {
    AdsEvent("start display", type, STATUS::START, ACTION::DISPLAY, 1, location, parameters);
}

void AdsEvents::NoFillAd(AD_TYPE type, const std::string& location) {
    AdsEvent("no fill", type, STATUS::MISSED, ACTION::NO_FILL, 1, location, {});
}

void AdsEvents::SuccessDisplayAd(AD_TYPE type, const std::string& location,
                                 const Parameters& parameters) {
    // Without the stored counts in place, the increment would start from zero and then be
    // overwritten when `Save` calls `Init`.
    Init();
    int& count = State<AdCounts>().AD_COUNTS[type];
    // Stops at the largest int instead of overflowing: 4 becomes 5, while the maximum is first
    // lowered by one and so comes back to itself.
    count = std::min(count, std::numeric_limits<int>::max() - 1) + 1;
    AnalyticsCenter::SetUserProperty(Strings::ToLower(CountKey(type)), count,
                                     AnalyticsCenter::GetAllProviders());
    AdsEvent("success display", type, STATUS::SUCCESS, ACTION::DISPLAY, count, location,
             parameters);
}

void AdsEvents::FailedDisplayAd(AD_TYPE type, const std::string& error, const std::string& location,
                                const Parameters& parameters) {
    AdsEvent("failed display", type, STATUS::FAILED, ACTION::DISPLAY, 1, location,
             Merged({{"error", error}}, parameters));
}

void AdsEvents::SkippedAd(AD_TYPE type, const std::string& location, const Parameters& parameters) {
    AdsEvent("skipped", type, STATUS::START, ACTION::SKIPPED, 1, location, parameters);
}

void AdsEvents::StartLoadAd(AD_TYPE type, const Parameters& parameters) {
    AdsEvent("start load", type, STATUS::START, ACTION::LOAD, 1, "", parameters);
}

void AdsEvents::RetryLoadAd(AD_TYPE type, int index, const Parameters& parameters) {
    AdsEvent("retry load", type, STATUS::RETRY, ACTION::LOAD, 1, "",
             Merged({{"index", index}}, parameters));
}

void AdsEvents::FailedLoadAd(AD_TYPE type, const std::string& error, float time,
                             const Parameters& parameters) {
    AdsEvent("failed load", type, STATUS::FAILED, ACTION::LOAD, 1, "",
             Merged({{"error", error}, {"response time", Milliseconds(time)}}, parameters));
}

void AdsEvents::SuccessLoadAd(AD_TYPE type, float time, const Parameters& parameters) {
    AdsEvent("success load", type, STATUS::SUCCESS, ACTION::LOAD, 1, "",
             Merged({{"response time", Milliseconds(time)}}, parameters));
}

void AdsEvents::TimeoutLoadAd(AD_TYPE type, const Parameters& parameters) {
    AdsEvent("timeout load", type, STATUS::FAILED, ACTION::LOAD, 1, "", parameters);
}

void AdsEvents::Init() {
    AdCounts& counts = State<AdCounts>();
    // Sets the flag and tests its old value in one step, so later calls leave the counts in memory
    // alone.
    if (std::exchange(counts.initialized, true)) {
        return;
    }
    const Json stored = DataCache::GetJSONObject(CACHE_KEY);
    for (const AD_TYPE type : {AD_TYPE::REWARDED, AD_TYPE::INTERSTITIAL}) {
        counts.AD_COUNTS[type] = stored[CountKey(type)].AsInt();
    }
    // Rewarded and interstitial get an entry at once, but banner only if one was stored. Until a
    // first banner display is counted, `Save` therefore writes no banner key.
    if (stored.Has(CountKey(AD_TYPE::BANNER))) {
        counts.AD_COUNTS[AD_TYPE::BANNER] = stored[CountKey(AD_TYPE::BANNER)].AsInt();
    }
}

void AdsEvents::Save() {
    // Writes the whole object anew, so the stored counts must be read first or an early save would
    // replace them with nothing.
    Init();
    const Json stored = Json::Object();
    for (const auto& [type, count] : State<AdCounts>().AD_COUNTS) {
        stored.Set(CountKey(type), count);
    }
    DataCache::CacheJSONObject(CACHE_KEY, stored, {.keepOnLogout = true});
}

// Sends one event to two separate groups of providers. The classifying pair gets the status,
// action and type as extra parameters; the other gameplay providers get the common ones alone. The
// full name ends with the type, as in "start display rewarded".
void AdsEvents::AdsEvent(const std::string& baseName, AD_TYPE type, STATUS status, ACTION action,
                         int value, const std::string& location, const Parameters& parameters) {
    const std::string name = baseName + " " + LowerName(type);
    // An empty location is left out, as for loads and banners; otherwise it takes precedence over
    // a "location" among the parameters.
    const Parameters common =
        location.empty() ? parameters : Merged({{"location", location}}, parameters);

    Parameters classified = common;
    classified["ad_event_status"] = LowerName(status);
    // BUTTON_CLICKED is sent as "button clicked".
    classified["ad_event_action"] = Strings::Replace(LowerName(action), "_", " ");
    classified["ad_type"] = LowerName(type);

    const AnalyticsCenter::Providers classifying{ProvidersNaming::AMPLITUDE,
                                                 ProvidersNaming::G_VELOMETRY};
    AnalyticsCenter::Providers others = AnalyticsCenter::GetGamePlayProviders();
    for (const std::string& provider : classifying) {
        // Keeps a provider that is in both lists from receiving the event twice.
        std::erase(others, provider);
    }
    AnalyticsCenter::SendEvent(name, classifying, static_cast<float>(value), classified);
    AnalyticsCenter::SendEvent(name, others, static_cast<float>(value), common);
    // Runs after each event, so a count raised by `SuccessDisplayAd` is stored without a call of
    // its own.
    Save();
}

}  // namespace Pelkor::Services::ExternalServices::Ads
