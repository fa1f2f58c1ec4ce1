#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/maths/random.h"

namespace Pelkor::Tools::Extensions {

/// A shuffle bag: it deals every item once in a cycle, and leaves the item that ended one cycle out
/// of the next. It draws from a local generator unless it is given one, which must outlive it.
template <class T>
class Shuffler {
public:
    explicit Shuffler(RandomGenerator* random = nullptr) : _given(random) {}
    explicit Shuffler(std::vector<T> items, RandomGenerator* random = nullptr)
        : _allItems(std::move(items)), _given(random) {}

    /// Throws `std::invalid_argument` when the bag has no items.
    T GetNext(RandomGenerator* random = nullptr) {
        RefillIfEmpty();
        if (_pool.empty()) {
            throw std::invalid_argument("List of elements is empty !");
        }
        RandomGenerator& generator = random != nullptr   ? *random
                                     : _given != nullptr ? *_given
                                                         : _own;
        const auto drawn = _pool.begin() + generator.Range(0, PoolCount());
        T item = std::move(*drawn);
        _pool.erase(drawn);
        if (_pool.empty()) {
            _last = item;
        }
        return item;
    }

    /// Deals what is left of the cycle, or a whole new one.
    std::vector<T> Enumerate() {
        RefillIfEmpty();
        std::vector<T> dealt;
        while (!_pool.empty()) {
            dealt.push_back(GetNext());
        }
        return dealt;
    }

    /// The item is dealt from the next cycle on.
    void Add(T item) { _allItems.push_back(std::move(item)); }

    /// The items are dealt in this cycle and never again.
    void AddRange(const std::vector<T>& items) {
        _pool.insert(_pool.end(), items.begin(), items.end());
    }

    int PoolCount() const { return static_cast<int>(_pool.size()); }
    const std::vector<T>& GetAllPossibleValues() const { return _allItems; }

    /// Null changes nothing.
    void SetRandom(RandomGenerator* random) { _given = random != nullptr ? random : _given; }

private:
    void RefillIfEmpty() {
        if (!_pool.empty()) {
            return;
        }
        _pool = _allItems;
        if (_pool.size() > 1 && _last) {
            if (const auto repeat = std::ranges::find(_pool, *_last); repeat != _pool.end()) {
                _pool.erase(repeat);
            }
            _last.reset();
        }
    }

    std::vector<T> _allItems;
    std::vector<T> _pool;
    std::optional<T> _last;
    RandomGenerator _own;
    RandomGenerator* _given;
};

}  // namespace Pelkor::Tools::Extensions
