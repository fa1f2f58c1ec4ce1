#pragma once

#include <string>

namespace Trelvane {

/// A whole number of the player's progress. Every use goes to the data save.
struct SavedNumber {
    int Get() const;
    void Set(int value) const;
    void Add(int amount) const { Set(Get() + amount); }

    std::string key;
    int defaultValue = 0;
};

}  // namespace Trelvane
