#pragma once

#include <cstdint>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/collections/list_extension.h"

namespace Pelkor::Tools::Extensions {

/// For described enumerations.
class EnumUtils {
public:
    /// Every declared value, in ascending order of the values taken as unsigned numbers.
    template <class T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
            [&](auto described) { values.push_back(described.value); });
        std::ranges::stable_sort(
            values, {}, [](T value) { return static_cast<std::make_unsigned_t<T>>(value); });
        return values;
    }

    template <class T>
    static std::vector<T> GetEnumValues(T /*anyValue*/) {
        return GetValues<T>();
    }

    template <class T>
    static std::vector<T> GetValuesAsList() {
        return GetValues<T>();
    }

    template <class T>
    static T LoopElement(int index) {
        return ListExtension::LoopElement(GetValues<T>(), index);
    }

    /// Drawn from the shared generator.
    template <class T>
    static T RandomElement() {
        return ListExtension::RandomElement(GetValues<T>(), &Random::Shared());
    }

    template <class T>
    static bool HasFlag(T me, T flag) {
        const auto bits = static_cast<std::int32_t>(flag);
        return (static_cast<std::int32_t>(me) & bits) == bits;
    }
};

}  // namespace Pelkor::Tools::Extensions
