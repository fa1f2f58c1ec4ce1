#pragma once

#include <string>

namespace Pelkor::Tools::Class {

/// A value with a name.
template <class T>
struct CustomField {
    CustomField(std::string key, T value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    T Value;
};

}  // namespace Pelkor::Tools::Class
