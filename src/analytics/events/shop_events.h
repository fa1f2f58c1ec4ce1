/*
 * Offers calls that report shop events, none of which keeps state. The skin and resource calls
 * only fill in a fixed word and pass on to Unlock or SendResources, so a change there reaches them
 * too.
 */
#pragma once

#include <string>

namespace Pelkor::Services::ExternalServices::Analytics {

/// The events of unlocks, purchases and the game's currencies.
class ShopEvents {
public:
    static void Unlock(const std::string& type, const std::string& name);
    static void UnlockSkin(const std::string& name) { Unlock("skin", name); }

    static void ResourcesEarned(const std::string& name, int amount, const std::string& itemType,
                                const std::string& itemId) {
        SendResources("earned", name, amount, itemType, itemId);
    }
    static void ResourcesSpent(const std::string& name, int amount, const std::string& itemType,
                               const std::string& itemId) {
        // The amount goes out as given, without a sign change; only the verb tells spending from
        // earning.
        SendResources("spent", name, amount, itemType, itemId);
    }

    static void TryBuy(const std::string& item);
    static void Bought(const std::string& item);
    static void FailBuy(const std::string& item, const std::string& reason);

private:
    static void SendResources(const std::string& verb, const std::string& name, int amount,
                              const std::string& itemType, const std::string& itemId);
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
