#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "platform/install_mode.h"

namespace Platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};
BOOST_DESCRIBE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork,
                    ReachableViaLocalAreaNetwork)

/// What the application knows of itself and of the device, as it was at launch. The defaults
/// describe no device in particular.
struct DeviceFacts {
    InstallMode install = InstallMode::Store;
    std::string identifier = "com.pelkor.quillfen";
    std::string version = "0.0.0";
    std::string productName = "Quillfen";
    std::string companyName = "Pelkor";

    std::string platform = "Linux";
    std::string model = "Unknown";
    std::string operatingSystem = "Unknown";

    /// 32 hexadecimal digits, the same at every launch. No other application sees the same ones.
    std::string uniqueIdentifier = std::string(32, '0');
    /// A desktop has none.
    std::optional<std::string> advertisingIdentifier;

    /// Its English name as one word: "French", "SerboCroatian", "ChineseSimplified", or "Unknown".
    std::string language = "English";
    /// The ISO 3166 code, such as "FR".
    std::optional<std::string> country;
    /// Such as "Europe/Paris".
    std::string timeZone = "UTC";
    /// Local time less UTC.
    std::chrono::seconds utcOffset{0};

    float dotsPerInch = 0;  ///< of the screen; 0 when unknown
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    /// Whether the user has let the application write storage that it shares with others.
    bool mayWriteExternalStorage = false;
};

/// The facts of this machine, found without touching the network. The screen's density is left
/// for whoever opens the window.
DeviceFacts DetectDevice();

}  // namespace Platform
