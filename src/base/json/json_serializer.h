#pragma once

#include <cmath>
#include <concepts>
#include <limits>

#include "base/json/json.h"

/// Typed values to JSON text and back: booleans, numbers, texts, nodes, and lists of them. Unlike
/// the document's own readers it is strict, and throws `JsonParseError` for a value of another
/// type.
namespace JsonSerializer {

template <class T>
Json ToNode(const T& value) {
    if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else {
        Json array = Json::Array();
        for (const typename T::value_type& element : value) {
            array.Add(ToNode(element));
        }
        return array;
    }
}

inline void Require(bool isOfWantedType) {
    if (!isOfWantedType) {
        throw JsonParseError("The JSON value is not of the wanted type");
    }
}

template <class T>
T FromNode(const Json& node) {
    if constexpr (std::same_as<T, Json>) {
        return node;
    } else if constexpr (std::same_as<T, bool>) {
        Require(node.IsBool());
        return node.AsBool();
    } else if constexpr (std::same_as<T, std::string>) {
        Require(node.IsString());
        return node.Value();
    } else if constexpr (std::is_arithmetic_v<T>) {
        const long double number = node.AsDouble();
        Require(node.IsNumber() && (std::floating_point<T> || number == std::trunc(number)));
        Require(number >= std::numeric_limits<T>::lowest() &&
                number <= std::numeric_limits<T>::max());
        return static_cast<T>(number);
    } else {
        Require(node.IsArray());
        T list;
        for (const Json& element : node.Children()) {
            list.push_back(FromNode<typename T::value_type>(element));
        }
        return list;
    }
}

template <class T>
std::string Serialize(const T& value) {
    return ToNode(value).ToString();
}

template <class T>
T Deserialize(std::string_view text) {
    return FromNode<T>(Json::Parse(text));
}

}  // namespace JsonSerializer
