/*
 * Declares the reporting side of the ads layer: static calls for provider start-up, display and
 * load steps, with the counts behind them held outside the class. Callers need no set-up, since
 * the calls that touch the counts load them first.
 */
#pragma once

#include <string>

#include "ads/mechanisms/ad_type.h"
#include "kits/event_parameters.h"

namespace Pelkor::Services::ExternalServices::Ads {

// The names of these values are sent to analytics as text, so renaming one changes the reported
// data.
BOOST_DEFINE_ENUM_CLASS(INIT_STATE, START, FAILED, DONE, RETRY)
BOOST_DEFINE_ENUM_CLASS(STATUS, START, FAILED, SUCCESS, RETRY, MISSED)
BOOST_DEFINE_ENUM_CLASS(ACTION, BUTTON_CLICKED, DISPLAY, LOAD, NO_FILL, SKIPPED)

/// Reports every step of the ads layer to analytics, and counts the successful displays of each
/// type across launches. Times are in seconds.
class AdsEvents {
    using AD_TYPE = Monetization::AdType::AD_TYPE;
    using Parameters = Kits::EventParameters;

public:
    // Stored counts are found by this key; under another one they would start again from zero.
    static constexpr const char* CACHE_KEY = "ADS_EVENTS_DATA";

    // Takes its parameters by value because it adds the state and provider name to them.
    static void InitializeAdProvider(INIT_STATE state, const std::string& providerName,
                                     Parameters parameters = {});

    static void ButtonClickedAd(AD_TYPE type, const std::string& location,
                                const Parameters& parameters = {});
    static void StartDisplayAd(AD_TYPE type, const std::string& location,
                               const Parameters& parameters = {});
    static void NoFillAd(AD_TYPE type, const std::string& location);
    /// Counts the display; the new count is the event's value, and a user property.
    static void SuccessDisplayAd(AD_TYPE type, const std::string& location,
                                 const Parameters& parameters = {});
    static void FailedDisplayAd(AD_TYPE type, const std::string& error, const std::string& location,
                                const Parameters& parameters = {});
    static void SkippedAd(AD_TYPE type, const std::string& location,
                          const Parameters& parameters = {});

    static void StartLoadAd(AD_TYPE type, const Parameters& parameters = {});
    static void RetryLoadAd(AD_TYPE type, int index, const Parameters& parameters = {});
    // The time goes out as "response time" in whole milliseconds.
    static void FailedLoadAd(AD_TYPE type, const std::string& error, float time,
                             const Parameters& parameters = {});
    static void SuccessLoadAd(AD_TYPE type, float time, const Parameters& parameters = {});
    // Shares its status and action with `FailedLoadAd`; the event name tells them apart, and no
    // error or time is sent.
    static void TimeoutLoadAd(AD_TYPE type, const Parameters& parameters = {});

    /// Reads the stored counts, once.
    static void Init();
    static void Save();

private:
    // The common path of the ad events; also saves the counts.
    static void AdsEvent(const std::string& baseName, AD_TYPE type, STATUS status, ACTION action,
                         int value, const std::string& location, const Parameters& parameters);
};

}  // namespace Pelkor::Services::ExternalServices::Ads
