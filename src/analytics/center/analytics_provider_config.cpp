/*
 * Loads the analytics configuration asset on first use and fills its list with one entry for each
 * registered configuration class. The instance is kept in the context's state and shared by later
 * calls.
 */
#include "analytics/center/analytics_provider_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/context.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/assets.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

struct Slot {
    std::shared_ptr<AnalyticsProviderConfig> instance;
};

}  // namespace

AnalyticsProviderConfig& AnalyticsProviderConfig::Instance() {
    std::shared_ptr<AnalyticsProviderConfig>& instance = State<Slot>().instance;
    if (!instance) {
        // The instance must be stored before SetupConfiguration runs, because that calls Instance
        // again and would otherwise recurse without end.
        instance = Engine::Assets::FindResourceOrBlank<AnalyticsProviderConfig>(
            fmt::format("{}/{}", filePath, fileName));
        instance->SetupConfiguration();
    }
    return *instance;
}

AnalyticsProviderConfig::Configurations AnalyticsProviderConfig::GetTypesOfAnalyticsConfig() {
    Configurations known = Instance().configurations;
    // Appended after the instance's own entries, so that those win the search below.
    std::ranges::copy(Engine::Assets::Loaded<AnalyticsConfigTemplate>(), std::back_inserter(known));
    // Must come before the search, since typeOf dereferences each entry.
    std::erase(known, nullptr);

    const auto typeOf = [](const auto& held) {
        // typeid needs the object itself, not the pointer, to give the derived class.
        const AnalyticsConfigTemplate& configuration = *held;
        return std::type_index(typeid(configuration));
    };
    Configurations chosen;
    for (auto& blank : Reflection::Types().CreateEach<AnalyticsConfigTemplate>()) {
        const auto match = std::ranges::find(known, typeOf(blank), typeOf);
        chosen.push_back(match != known.end() ? *match : std::move(blank));
    }
    std::ranges::stable_sort(chosen, {}, &AnalyticsConfigTemplate::Name);
    return chosen;
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
