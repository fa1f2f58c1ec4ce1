/*
 * Keeps one line for each registered provider and passes events and user properties to the
 * providers that a caller names. An event is normalised, counted and stamped when it is sent, and
 * then waits on a shared promise before it goes to the lines. Init creates the lines, starts the
 * providers that have a configuration, and resolves that promise last, which lets the waiting work
 * through. The provider groups are read from the configurations, while delivery looks each name up
 * among the lines, so the two sets of names have to agree.
 */
#include "analytics/center/analytics_center.h"

#include <algorithm>
#include <limits>
#include <list>

#include "analytics/center/analytics_provider_config.h"
#include "analytics/center/provider_line.h"
#include "analytics/center/utc_time.h"
#include "base/log.h"
#include "base/maths/random.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "core/logging/vantle_log.h"
#include "core/staff/device_identifier_manager.h"
#include "core/staff/pelkorer_checker.h"
#include "engine/runtime.h"
#include "platform/key_value_store.h"
#include "platform/letter_case.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

using UI::LogConsole::LogSource;
using UI::LogConsole::VantleLog;

// A list keeps each line at a fixed address while others are added, so the pointers from FindLine
// stay good. The promise is pending until the end of Init, and its state also tells whether Init
// has run.
struct Center {
    std::list<ProviderLine> lines;
    Promise<> initialized;
};

// The comparison is exact, unlike the pairing in InitProviders. A configuration's name therefore
// needs the provider's own letter case for events addressed by it to arrive.
ProviderLine* FindLine(const std::string& provider) {
    for (ProviderLine& line : State<Center>().lines) {
        if (line.Provider().Name() == provider) {
            return &line;
        }
    }
    return nullptr;
}

void DeliverToEach(const AnalyticsCenter::Providers& providers,
                   const ProviderLine::Delivery& delivery) {
    for (const std::string& provider : providers) {
        if (ProviderLine* line = FindLine(provider)) {
            line->Deliver(delivery);
        }
    }
}

// The test may be a lambda or a pointer to a member function, as std::invoke takes both. Entries
// are dereferenced unchecked, which relies on the configuration list being rebuilt without nulls.
template <class Test>
AnalyticsCenter::Providers NamesWhere(Test test) {
    AnalyticsCenter::Providers names;
    for (const auto& configuration : AnalyticsProviderConfig::Instance().configurations) {
        if (std::invoke(test, *configuration)) {
            names.push_back(configuration->Name());
        }
    }
    return names;
}

// For example, "Level_Start" becomes "level start".
std::string Normalized(const std::string& text) {
    return Platform::ToLowerCase(Strings::Replace(text, "_", " "));
}

/// A damaged count starts again from nothing, and a count stops at the largest the events carry.
int CountOccurrence(const std::string& name) {
    constexpr std::int64_t kMostOccurrences = std::numeric_limits<int>::max();
    Platform::KeyValueStore& store = Engine::Runtime::Current().Store();
    // The name is already normalised here, so "Level_Up" and "level up" share one count.
    const std::string key = "event_occurence_" + name;
    const std::int64_t stored = store.GetInteger(key).value_or(0);
    // Clamping to one below the limit before adding keeps the sum within int: a stored -5 gives 1,
    // and a stored 2147483647 gives 2147483647 again.
    const auto count =
        static_cast<int>(std::clamp<std::int64_t>(stored, 0, kMostOccurrences - 1) + 1);
    store.SetInteger(key, count);
    return count;
}

// Unset values are left out: an empty name, or a level below zero. Level 0 is a real level and is
// stamped. A caller's own value under one of these keys is overwritten.
void Stamp(EventParameters& parameters, const AnalyticsCenter::Whereabouts& whereabouts) {
    if (!whereabouts.lastOpenedMenuName.empty()) {
        parameters[EventParametersKeys::MENU] = whereabouts.lastOpenedMenuName;
    }
    if (!whereabouts.lastModeNameStarted.empty()) {
        parameters[EventParametersKeys::MODE] = whereabouts.lastModeNameStarted;
    }
    if (whereabouts.lastLevelStarted >= 0) {
        parameters[EventParametersKeys::LEVEL] = whereabouts.lastLevelStarted;
    }
}

// Matches any provider whose name contains the word, in whatever letter case.
bool TakesEventIds(const IAnalyticsProvider& provider) {
    return Strings::ToLower(provider.Name()).find("velometry") != std::string::npos;
}

}  // namespace

void AnalyticsCenter::Init() {
    // The promise is no longer pending after the first run, so a repeated call does not create the
    // providers again.
    if (!WaitForInitialization().IsPending()) {
        return;
    }
    DefineProviders();
    InitProviders();
    if (DeviceIdentifierManager::CanUseDeviceIdentifier()) {
        // The promise is still pending, so this only queues the property; it goes out after the
        // promise resolves below.
        SetUserProperty(EventParametersKeys::DEVICE_ID,
                        DeviceIdentifierManager::GetDeviceIdentifier().value_or(""),
                        GetAllProviders());
    }
    // Has to stay last: whatever waits on this promise looks for the lines and expects the
    // providers to have been started.
    State<Center>().initialized.Resolve();
}

void AnalyticsCenter::DefineProviders() {
    for (auto& provider : Reflection::Types().CreateEach<IAnalyticsProvider>()) {
        State<Center>().lines.emplace_back(std::move(provider));
    }
    SetUserProperty("is Pelkorer", PelkorerChecker::PelkorerChecker::IsPelkorer());
}

void AnalyticsCenter::InitProviders() {
    const auto& configurations = AnalyticsProviderConfig::Instance().configurations;
    for (const ProviderLine& line : State<Center>().lines) {
        IAnalyticsProvider& provider = line.Provider();
        const auto paired =
            std::ranges::find(configurations, Strings::ToLower(provider.Name()),
                              [](auto& each) { return Strings::ToLower(each->Name()); });
        // A provider without a configuration is not started, though it keeps its line.
        if (paired != configurations.end()) {
            provider.SetUserConsent(true);
            provider.Init(*paired);
        }
    }
}

void AnalyticsCenter::SendEvent(const std::string& name, const Providers& providers, float value,
                                EventParameters parameters) {
    if (providers.empty()) {
        VantleLog::LogWarning(LogSource::Analytics, "No providers defined, not sending anything!");
    }
    std::string normalName = name;
    // Done now and not on delivery, so the count and the whereabouts are those of the moment of
    // sending, even if the event then waits for Init.
    NormalizeEvent(normalName, parameters);
    WaitForInitialization().Then(
        [=] { CompleteSendingEvent(normalName, providers, value, parameters); });
}

void AnalyticsCenter::SendGamePlayEvent(const std::string& name, float value,
                                        EventParameters parameters) {
    SendEvent(name, GetGamePlayProviders(), value, std::move(parameters));
}

void AnalyticsCenter::SendUAEvent(const std::string& name, float value,
                                  EventParameters parameters) {
    SendEvent(name, GetUAProviders(), value, std::move(parameters));
}

void AnalyticsCenter::NormalizeEvent(std::string& name, EventParameters& parameters) {
    name = Normalized(name);
    // The order matters. The caller's keys are renamed and cleaned first, and the count and
    // whereabouts are added afterwards, so their keys go out exactly as declared. The name must be
    // normalised before it is counted.
    EventParametersKeys::RenameForbiddenKeys(parameters, EventParametersKeys::eventReservedKeys);
    EventParametersKeys::RemoveNulls(parameters);
    EventParametersKeys::RenameKeys(parameters, Normalized);
    parameters[EventParametersKeys::EVENT_OCC] = CountOccurrence(name);
    Stamp(parameters, Current());
}

void AnalyticsCenter::CompleteSendingEvent(const std::string& name, const Providers& providers,
                                           float value, const EventParameters& parameters) {
    if (providers.empty()) {
        Log::Warning("Event {} couldn't be sent because no provider was given.", name);
    }
    // Made once for the event, outside the delivery, so that each provider that takes ids gets the
    // same one, even if some become ready later. It is the time in seconds, an underscore and a
    // UUID.
    const std::string id = GetCurrentUtcTimestamp() + "_" + Random::Uuid();
    DeliverToEach(providers, [=](IAnalyticsProvider& provider) {
        // Each provider gets its own copy, so the id added for one does not show up in another's
        // parameters.
        EventParameters own = parameters;
        if (TakesEventIds(provider)) {
            own["id"] = id;
        }
        provider.SendEvent(name, value, std::move(own));
    });
}

Promise<> AnalyticsCenter::SetUserProperty(const std::string& key, const EventValue& value,
                                           const Providers& providers) {
    return WaitForInitialization().Then([=] {
        DeliverToEach(providers,
                      [=](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
    });
}

Promise<> AnalyticsCenter::SaveUserProperties(const Providers& providers) {
    return WaitForInitialization().Then(
        [=] { DeliverToEach(providers, &IAnalyticsProvider::SaveUserProperties); });
}

AnalyticsCenter::Providers AnalyticsCenter::GetAllProviders() {
    return NamesWhere([](const AnalyticsConfigTemplate& /*any*/) { return true; });
}

AnalyticsCenter::Providers AnalyticsCenter::GetGamePlayProviders() {
    return NamesWhere(&AnalyticsConfigTemplate::UseForGamePlay);
}

AnalyticsCenter::Providers AnalyticsCenter::GetGamePlayProviders(const std::string& excluded) {
    Providers providers = GetGamePlayProviders();
    // Removes every exact match; a name that is not in the list changes nothing.
    std::erase(providers, excluded);
    return providers;
}

AnalyticsCenter::Providers AnalyticsCenter::GetUAProviders() {
    return NamesWhere(&AnalyticsConfigTemplate::UseForUA);
}

void AnalyticsCenter::RegisterProvidersInitCallBack(const std::string& provider,
                                                    std::function<void()> callback) {
    if (WaitForInitialization().IsPending()) {
        return;
    }
    if (const ProviderLine* line = FindLine(provider)) {
        line->Provider().RegisterInitializationCallBack(std::move(callback));
    } else {
        Log::Warning("The provider '{}' you registered a CallBack for can't be found", provider);
    }
}

// Returns the live state, not a copy: what a caller writes here is stamped on the events sent
// afterwards, and those already sent keep their old values.
AnalyticsCenter::Whereabouts& AnalyticsCenter::Current() {
    return State<Whereabouts>();
}

std::string AnalyticsCenter::GetCurrentUtcTimestamp() {
    return std::to_string(UtcSeconds());
}

Promise<> AnalyticsCenter::WaitForInitialization() {
    return State<Center>().initialized;
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
