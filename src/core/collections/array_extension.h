#pragma once

#include <optional>
#include <ranges>

#include "core/collections/enumerable_extensions.h"
#include "core/collections/list_extension.h"

namespace Pelkor::Tools::Extensions {

/// For any random-access container. An empty one has no first, last or random element.
class ArrayExtension {
    template <class Array>
    using Element = std::optional<std::ranges::range_value_t<Array>>;

public:
    template <class Array>
    static Element<Array> First(const Array& array) {
        return std::empty(array) ? std::nullopt : Element<Array>(*std::begin(array));
    }

    template <class Array>
    static Element<Array> Last(const Array& array) {
        return std::empty(array) ? std::nullopt : Element<Array>(*std::rbegin(array));
    }

    /// Drawn from the shared generator.
    template <class Array>
    static Element<Array> Random(const Array& array) {
        return IEnumerableExtensions::GetRandomElement(array);
    }

    /// Both draw from a fresh local generator.
    template <class Array>
    static void Shuffle(Array& array) {
        ListExtension::Shuffle(array);
    }

    template <class Array>
    static Array Shuffled(const Array& array) {
        return ListExtension::Shuffled(array);
    }

    /// -1 when no element is equal.
    template <class Array>
    static int IndexOf(const Array& array, const std::ranges::range_value_t<Array>& element) {
        const auto found = std::ranges::find(array, element);
        return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
    }

    /// For debugging. The "/n" of the long form is meant as it stands.
    template <class Array>
    static std::string Stringified(const Array& array, bool isInline) {
        return isInline
                   ? fmt::format("[{}]: {}", std::size(array), ListExtension::Join(array, ", "))
                   : fmt::format("[{}]: /n[\n{}\n]", std::size(array),
                                 ListExtension::Join(array, ",/n\t"));
    }

    template <class Array>
    static void Print(const Array& array, bool isInline) {
        Log::Write(Log::Level::Info, Stringified(array, isInline));
    }
};

}  // namespace Pelkor::Tools::Extensions
