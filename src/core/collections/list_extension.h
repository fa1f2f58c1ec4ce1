#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/maths/random.h"
#include "base/text/text_of.h"

namespace Pelkor::Tools::Extensions {

/// Picking from an empty list, or looping with a negative index, throws `std::out_of_range`. Where
/// no generator is given a fresh local one draws.
class ListExtension {
public:
    template <class T>
    static T ClampElement(const std::vector<T>& list, int index) {
        return list[std::clamp(index, 0, CountOfFilled(list) - 1)];
    }

    template <class T>
    static T LoopElement(const std::vector<T>& list, int index) {
        return list[RequireNotNegative(index) % CountOfFilled(list)];
    }

    /// Walks forth and back, taking each end twice: 0, 1, 2, 2, 1, 0, 0, 1 for a list of three.
    template <class T>
    static T PingPongElement(const std::vector<T>& list, int index) {
        const int count = CountOfFilled(list);
        const int step = RequireNotNegative(index) % count;
        return list[index / count % 2 == 0 ? step : count - 1 - step];
    }

    template <class T>
    static T RandomElement(const std::vector<T>& list, RandomGenerator* random = nullptr) {
        const int count = CountOfFilled(list);
        return list[random != nullptr ? random->Range(0, count)
                                      : RandomGenerator().Range(0, count)];
    }

    template <class T>
    static std::vector<T> GetFirstXItem(const std::vector<T>& list, int count) {
        return {list.begin(),
                list.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list))};
    }

    template <class List>
    static void Shuffle(List& list, RandomGenerator* random = nullptr) {
        RandomGenerator local;
        RandomGenerator& generator = random != nullptr ? *random : local;
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::iter_swap(std::begin(list) + generator.Range(0, count),
                           std::begin(list) + count - 1);
        }
    }

    template <class List>
    static List Shuffled(List list, RandomGenerator* random = nullptr) {
        Shuffle(list, random);
        return list;
    }

    template <class T>
    static bool IsInRange(const std::vector<T>& list, int index) {
        return index >= 0 && index < std::ssize(list);
    }

    /// For debugging: the count, then an element to a line.
    template <class T>
    static std::string GetString(const std::vector<T>& list) {
        return fmt::format("[{}]:\n{}{}", list.size(), list.empty() ? "" : "\t",
                           Join(list, ",\n\t"));
    }

    template <class T>
    static void Print(const std::vector<T>& list) {
        Log::Write(Log::Level::Info, GetString(list));
    }

    /// The elements' text forms with a separator between them.
    template <class List>
    static std::string Join(const List& list, std::string_view separator) {
        const auto texts =
            std::views::transform(list, [](const auto& element) { return TextOf(element); });
        return fmt::to_string(fmt::join(texts, separator));
    }

private:
    template <class T>
    static int CountOfFilled(const std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("The list is empty");
        }
        return static_cast<int>(list.size());
    }

    static int RequireNotNegative(int index) {
        if (index < 0) {
            throw std::out_of_range("The index is negative");
        }
        return index;
    }
};

}  // namespace Pelkor::Tools::Extensions
