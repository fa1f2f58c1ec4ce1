#include "analytics/experiments/location_manager.h"

#include "core/network/web_request.h"
#include "core/scheduling/sequence.h"
#include "core/storage/data_cache.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;

constexpr const char* kRoute = "/json/";

/// Logs how a signal compares with the target country's, and gives that back.
bool Report(bool isMatching, const std::string& signal) {
    Log::Info("[Location] {} {}", isMatching ? "Matching" : "Non-matching", signal);
    return isMatching;
}

/// Null for an answer that is no JSON.
Promise<Json> AskService() {
    return Promise<Json>::Attempt([] {
               const std::string& service = Engine::Runtime::Current().Settings().geolocation.url;
               return Tools::Network::WebRequest::GetRequest(
                   Platform::RequireSetting(service, "geolocation.url") + kRoute);
           })
        .Catch([](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const JsonParseError& /*unreadable*/) {
                return Json();
            }
        });
}

}  // namespace

void LocationManager::StartDetection() {
    _init = false;
    if (fakeMatch) {
        SetMatch(true, /*cacheValue=*/true);
    } else if (const Json cached = DataCache::GetValue(LocationMatchesKey); !cached.IsNull()) {
        Log::Info("[Location] Using existing cache...");
        SetMatch(cached.AsBool(), /*cacheValue=*/false);
    } else {
        DetectCountry();
    }
}

void LocationManager::DetectCountry() {
    _nbTries = 0;
    Report(IsMatchingCarrier(GetCarrier()), "Carrier: " + GetCarrier().value_or(""));
    if (!Report(IsMatchingTimeZone(GetTimeZone()), fmt::format("TimeZone: {}", GetTimeZone()))) {
        SetMatch(false, /*cacheValue=*/true);
    } else if (Report(IsMatchingLanguage(GetLanguage()), "Language: " + GetLanguage())) {
        SetMatch(true, /*cacheValue=*/true);
    } else {
        DetectByIP();
    }
}

void LocationManager::DetectByIP() {
    const Ref<LocationManager> self = *this;
    IsMatchingIP().Done(
        [self](bool match) {
            if (self) {
                self->SetMatch(Report(match, "IP Location"), /*cacheValue=*/true);
            }
        },
        [self](const std::exception_ptr& /*error*/) {
            if (self) {
                self->SetMatch(true, /*cacheValue=*/false);
            }
        });
}

Promise<bool> LocationManager::IsMatchingIP() {
    Promise<bool> verdict;
    DevTools::Sequence::Run([verdict] { verdict.Reject("Timeout"); }, maxNetworkTimeout);
    Query(verdict);
    return verdict;
}

void LocationManager::Query(const Promise<bool>& verdict) {
    Log::Info("[Location] Starting request #{}", ++_nbTries);
    AskService().Done(
        [self = Ref<LocationManager>(*this), verdict](const Json& node) {
            if (self && verdict.IsPending()) {
                self->OnAnswer(verdict, node);
            }
        },
        [verdict](const std::exception_ptr& error) {
            if (verdict.IsPending()) {
                Log::Info("Location error: {}", Log::MessageOf(error));
                verdict.Reject(error);
            }
        });
}

void LocationManager::OnAnswer(const Promise<bool>& verdict, const Json& node) {
    Log::Info("[Location] Response #{}: {}", _nbTries, node.ToString());
    if (node.IsNull() && _nbTries <= maxNetworkTries) {
        Query(verdict);
    } else {
        verdict.Resolve(node["countryCode"].AsString() == country.countryCode);
    }
}

void LocationManager::SetMatch(bool match, bool cacheValue) {
    Log::Info("[Location] {}", match ? "Match" : "No Match");
    _isMatching = match;
    _init = true;
    if (cacheValue) {
        DataCache::CacheValue(LocationMatchesKey, match,
                              {.time = cacheHours, .timeUnit = TIME_UNIT::Hours});
        Log::Info("[Location] Setting cache...");
    }
    onInitialized.Invoke();
}

int LocationManager::GetTimeZone() {
    return static_cast<int>(Engine::Runtime::Current().Device().utcOffset / std::chrono::hours(1));
}

std::string LocationManager::GetLanguage() {
    return Engine::Runtime::Current().Device().language;
}

bool LocationManager::IsMatchingTimeZone(int zone) const {
    return std::ranges::count(country.timeZones, zone) > 0;
}

bool LocationManager::IsMatchingLanguage(const std::string& language) const {
    return std::ranges::count(country.languages, language) > 0;
}

bool LocationManager::IsMatchingCarrier(const std::optional<std::string>& carrier) const {
    return carrier && std::ranges::count(country.carriers, *carrier) > 0;
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
