#pragma once

#include <memory>
#include <vector>

#include "analytics/center/analytics_config_template.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// The asset that collects the providers' configurations.
class AnalyticsProviderConfig final : public Engine::Asset {
public:
    using Configurations = std::vector<std::shared_ptr<AnalyticsConfigTemplate>>;

    static constexpr const char* filePath = "Analytics";
    static constexpr const char* fileName = "AnalyticsConfig";

    /// The packaged asset, or an empty one when there is none, with its list rebuilt.
    static AnalyticsProviderConfig& Instance();

    /// One configuration of each registered class, sorted by name: the first that the instance
    /// lists, else the first loaded, else a new one.
    static Configurations GetTypesOfAnalyticsConfig();

    void SetupConfiguration() { configurations = GetTypesOfAnalyticsConfig(); }

    Configurations configurations;

    BOOST_DESCRIBE_CLASS(AnalyticsProviderConfig, (Asset), (configurations), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
