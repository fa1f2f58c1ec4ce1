#pragma once

#include <stdexcept>
#include <vector>

#include "base/maths/random.h"

namespace Pelkor::Tools::Extensions {

/// Picks among items, each as often as its share of the weights.
template <class T>
class WeightedRandomizer {
public:
    struct Entry {
        double Weight;
        T Item;
    };

    WeightedRandomizer() = default;
    WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
    explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

    void Add(double weight, T item) { Add({weight, std::move(item)}); }
    void Add(Entry entry) { _pool.push_back(std::move(entry)); }
    void AddRange(const std::vector<Entry>& entries) {
        _pool.insert(_pool.end(), entries.begin(), entries.end());
    }

    /// Scales the weights to a sum of one.
    void Normalize() {
        const double sum = SumOfWeights();
        for (Entry& entry : _pool) {
            entry.Weight /= sum;
        }
    }

    /// Drawn from the shared generator unless one is given. Throws when there is nothing to pick.
    T RandomElement(RandomGenerator* random = nullptr) const {
        if (_pool.empty()) {
            throw std::logic_error("Cannot call next on a empty pool !");
        }
        // Strictly below the sum, so that rounding cannot carry the draw past the last entry.
        double dice =
            (random != nullptr ? *random : Random::Shared()).NextDouble() * SumOfWeights();
        for (const Entry& entry : _pool) {
            if (dice < entry.Weight) {
                return entry.Item;
            }
            dice -= entry.Weight;
        }
        throw std::logic_error("This code is unreachable");
    }

    auto begin() const { return _pool.begin(); }
    auto end() const { return _pool.end(); }

private:
    double SumOfWeights() const {
        double sum = 0;
        for (const Entry& entry : _pool) {
            sum += entry.Weight;
        }
        return sum;
    }

    std::vector<Entry> _pool;
};

}  // namespace Pelkor::Tools::Extensions
