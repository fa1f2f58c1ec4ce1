#pragma once

#include <optional>

#include "analytics/experiments/ab_testing_config.h"
#include "core/singletons/scene_singleton.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// Puts the player into one group of each test, by a weighted draw on the device, for good.
class ABTesting final : public Tools::SceneSingleton<ABTesting> {
public:
    /// The first call draws the group, stores it and reports it. None for an unknown test or one
    /// that gives this player no group; throws for a running test that has no group to give.
    std::optional<std::string> GetGroup(const std::string& testName) const;

    /// Stores a group without reporting it. None when there is no such test or group.
    std::optional<ABTestingConfig::Group> SetMyGroup(const std::string& testName,
                                                     const std::string& groupName) const;

    static std::string GetABDataCacheKey(const std::string& testName);
    /// The stored group, or an empty text.
    static std::string GetABGroupDataCache(const std::string& testName);

    std::vector<ABTestingConfig> ABTestingConfigs;

private:
    void Start() override { ValidateConfigs(); }
    void ValidateConfigs() const;
    const ABTestingConfig* FindTest(const std::string& testName) const;

    BOOST_DESCRIBE_CLASS(ABTesting, (SceneSingleton), (ABTestingConfigs), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
