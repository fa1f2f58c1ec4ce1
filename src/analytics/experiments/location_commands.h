#pragma once

#include "analytics/experiments/location_manager.h"
#include "core/storage/data_cache.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// For the staff console: forgets the cached answer, so that the next `LocationManager` detects.
struct LocationChangerConsoleCommand {
    static constexpr const char* kPath = "Location/Reset";

    void Execute() const {
        DevTools::Cache::DataCache::RemoveOne(LocationManager::LocationMatchesKey);
    }
};

/// For the staff console: fixes the answer of every later `LocationManager`, until it is reset.
struct LocationChangerFakeConsoleCommand {
    static constexpr const char* kPath = "Location/Set";

    void Execute() const {
        DevTools::Cache::DataCache::CacheValue(LocationManager::LocationMatchesKey,
                                               SetInSelectedCountry);
    }

    bool SetInSelectedCountry = true;

    BOOST_DESCRIBE_CLASS(LocationChangerFakeConsoleCommand, (), (SetInSelectedCountry), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
