#pragma once

namespace Trelvane::Boost {

enum class BoostName { GAIN_1 = 1, GAIN_2 = 2 };

/// The set of boosts that have been picked.
class BoostSystem {
public:
    void PickBoost(BoostName name) { _currentBoost |= static_cast<int>(name); }
    /// One that is not picked yet, if there is any.
    void PickRandomBoost();
    void CleanBoost() { _currentBoost = 0; }

    bool IsActive(BoostName name) const {
        return (_currentBoost & static_cast<int>(name)) == static_cast<int>(name);
    }
    bool NoneActive() const { return _currentBoost == 0; }

private:
    int _currentBoost = 0;
};

}  // namespace Trelvane::Boost
