#pragma once

#include <optional>

#include "base/json/json.h"
#include "base/promise.h"
#include "core/singletons/scene_singleton.h"
#include "engine/scene/method_call.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// Decides, as it is created, whether the device counts as being in one target country. The time
/// zone and the language decide when they can, and the service at the setting `geolocation.url`
/// when they disagree. If that fails the device counts as in the country, for this launch alone.
class LocationManager final : public Tools::SceneSingleton<LocationManager> {
public:
    struct TargetCountry {
        std::vector<std::string> carriers{"CN"};
        std::vector<int> timeZones{8};  ///< whole hours ahead of UTC
        std::vector<std::string> languages{"Chinese", "ChineseSimplified", "ChineseTraditional"};
        std::string countryCode = "CN";

        BOOST_DESCRIBE_CLASS(TargetCountry, (), (carriers, timeZones, languages, countryCode), (),
                             ())
    };

    static constexpr const char* LocationMatchesKey = "LocationMatchesKey";

    /// Whether the decision is made.
    bool Init() const { return _init; }
    bool IsMatching() const { return _isMatching; }

    void SetMatch(bool match, bool cacheValue);
    void DetectCountry();

    /// Whole hours ahead of UTC, cut towards zero.
    static int GetTimeZone();
    static std::string GetLanguage();
    /// This platform does not tell.
    static std::optional<std::string> GetCarrier() { return std::nullopt; }

    bool IsMatchingTimeZone(int zone) const;
    bool IsMatchingLanguage(const std::string& language) const;
    bool IsMatchingCarrier(const std::optional<std::string>& carrier) const;

    /// Asks the service, and again after each unreadable answer. Rejects when the network fails,
    /// or with "Timeout".
    Promise<bool> IsMatchingIP();

    bool fakeMatch = false;       ///< answer yes without looking
    int maxNetworkTries = 5;      ///< queries after the first
    float maxNetworkTimeout = 5;  ///< game seconds for all of them
    int cacheHours = 168;
    TargetCountry country;
    Engine::WiredEvent<> onInitialized;

private:
    void OnCreate() override { StartDetection(); }
    void StartDetection();
    void DetectByIP();
    void Query(const Promise<bool>& verdict);
    void OnAnswer(const Promise<bool>& verdict, const Json& node);

    bool _init = false;
    bool _isMatching = false;
    int _nbTries = 0;

    BOOST_DESCRIBE_CLASS(LocationManager, (SceneSingleton),
                         (fakeMatch, maxNetworkTries, maxNetworkTimeout, cacheHours, country,
                          onInitialized),
                         (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
