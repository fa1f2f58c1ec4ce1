#pragma once

#include <string>

namespace Kits {

/// Where the device is, as far as it can tell without the network. On a phone it is the maker's
/// native library: each call makes a new `com.pelkor.orvandandroid.geolocation.GeoBridge` and
/// calls its `isInEurope`, `getIsoCode` or `getTimeZone` with the current activity.
class GeolocationKit {
public:
    virtual ~GeolocationKit() = default;

    /// Whether it is in the European Union, or may be.
    virtual bool IsInEurope() const = 0;
    /// The country's ISO 3166 code; empty when unknown.
    virtual std::string GetIsoCode() const = 0;
    virtual std::string GetTimeZone() const = 0;
};

}  // namespace Kits
