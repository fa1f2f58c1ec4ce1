#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "base/maths/random.h"

namespace Pelkor::Tools::Extensions {

class IEnumerableExtensions {
public:
    /// A new list: the sequence's elements, then one more.
    template <class Sequence, class T = std::ranges::range_value_t<Sequence>>
    static std::vector<T> Add(const Sequence& sequence, std::type_identity_t<T> newElement) {
        std::vector<T> extended(std::begin(sequence), std::end(sequence));
        extended.push_back(std::move(newElement));
        return extended;
    }

    /// Drawn from the shared generator; 0 for an empty list.
    template <class List>
    static int GetRandomIndex(const List& list) {
        return Random::Range(0, static_cast<int>(std::size(list)));
    }

    template <class List>
    static std::optional<std::ranges::range_value_t<List>> GetRandomElement(const List& list) {
        if (std::empty(list)) {
            return std::nullopt;
        }
        return list[GetRandomIndex(list)];
    }

    template <class T, class Filter>
    static std::vector<T>& RemoveFilter(std::vector<T>& list, Filter filter) {
        return RemoveMatches(list, filter, [] {});
    }

    /// Removes each match and appends the new element in its stead.
    template <class T, class Filter>
    static std::vector<T>& ReplaceFilter(std::vector<T>& list, std::type_identity_t<T> newElement,
                                         Filter filter) {
        return RemoveMatches(list, filter, [&] { list.push_back(newElement); });
    }

private:
    /// From the back. What goes is the first element equal to the match, which may be another.
    template <class T, class Filter, class AfterRemoval>
    static std::vector<T>& RemoveMatches(std::vector<T>& list, Filter filter, AfterRemoval after) {
        for (std::ptrdiff_t i = std::ssize(list) - 1; i >= 0; --i) {
            if (filter(list[i])) {
                list.erase(std::find(list.begin(), list.begin() + i, list[i]));
                after();
            }
        }
        return list;
    }
};

}  // namespace Pelkor::Tools::Extensions
