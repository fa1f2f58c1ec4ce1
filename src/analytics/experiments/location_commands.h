#pragma once

#include "analytics/experiments/location_manager.h"
#include "core/storage/data_cache.h"
#include "kits/console/console_command.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// For the staff console: forgets the cached answer, so that the next `LocationManager` detects.
struct LocationChangerConsoleCommand final : Kits::ConsoleCommand {
    static constexpr const char* kPath = "Location/Reset";

    void Execute() override {
        DevTools::Cache::DataCache::RemoveOne(LocationManager::LocationMatchesKey);
    }
};

/// For the staff console: fixes the answer of every later `LocationManager`, until it is reset.
struct LocationChangerFakeConsoleCommand final : Kits::ConsoleCommand {
    static constexpr const char* kPath = "Location/Set";

    void Execute() override {
        DevTools::Cache::DataCache::CacheValue(LocationManager::LocationMatchesKey,
                                               SetInSelectedCountry);
    }

    bool SetInSelectedCountry = true;

    BOOST_DESCRIBE_CLASS(LocationChangerFakeConsoleCommand, (ConsoleCommand),
                         (SetInSelectedCountry), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
