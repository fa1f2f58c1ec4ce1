#include "platform/device_facts.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "base/text/strings.h"
#include "platform/crypto/digests.h"
#include "platform/files.h"
#include "platform/owned.h"
#include "platform/region.h"

namespace Platform {
namespace {

constexpr std::size_t kIdentifierSize = 16;  ///< bytes

/// The trimmed content of the first of the files that has any.
std::optional<std::string> FirstTextAmong(std::initializer_list<const char*> files) {
    for (const char* file : files) {
        const std::string content = TryReadFile(file).value_or("");
        if (const std::string_view text = Strings::Trim(content); !text.empty()) {
            return std::string(text);
        }
    }
    return std::nullopt;
}

/// The machine's own id must stay on the machine, so only a digest made with ours leaves it.
std::string UniqueIdentifier(std::string_view application, const utsname& system) {
    const std::string machine =
        FirstTextAmong({"/etc/machine-id", "/var/lib/dbus/machine-id"}).value_or(system.nodename);
    return ToHex(Sha256(fmt::format("{}:{}", application, machine)).substr(0, kIdentifierSize));
}

std::string Model(const utsname& system) {
    return FirstTextAmong({"/sys/class/dmi/id/product_name"})
        .value_or(fmt::format("{} computer", system.machine));
}

bool LeadsOutside(const ifaddrs& interface) {
    const bool hasInternetAddress =
        interface.ifa_addr != nullptr &&
        (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasInternetAddress && (interface.ifa_flags & IFF_RUNNING) != 0 &&
           (interface.ifa_flags & IFF_LOOPBACK) == 0;
}

NetworkReachability Reachability() {
    auto reachability = NetworkReachability::NotReachable;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return reachability;
    }
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) {
            const bool isMobileModem = std::string_view(interface->ifa_name).starts_with("ww");
            if (!isMobileModem) {
                return NetworkReachability::ReachableViaLocalAreaNetwork;
            }
            reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
        }
    }
    return reachability;
}

}  // namespace

DeviceFacts DetectDevice() {
    utsname system{};
    uname(&system);

    DeviceFacts facts;
    facts.version = QUILLFEN_VERSION;
    facts.model = Model(system);
    facts.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    facts.uniqueIdentifier = UniqueIdentifier(facts.identifier, system);
    facts.reachability = Reachability();

    const std::string locale = SystemLocale();
    facts.language = LanguageOfLocale(locale);
    facts.timeZone = SystemTimeZone();
    facts.utcOffset = SystemUtcOffset();
    facts.country = CountryOfTimeZone(facts.timeZone);
    if (!facts.country) {
        facts.country = CountryOfLocale(locale);
    }
    return facts;
}

}  // namespace Platform
