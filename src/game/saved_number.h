#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace Trelvane {

/// A whole number of the player's progress. Every use goes to the data save, and is held to the
/// number's range, so that no stored value, however absurd, can break the game.
struct SavedNumber {
    int Get() const;
    void Set(std::int64_t value) const;
    void Add(int amount) const { Set(std::int64_t{Get()} + amount); }

    std::string key;
    int defaultValue = 0;
    int min = 0;
    int max = std::numeric_limits<int>::max();
};

}  // namespace Trelvane
