#pragma once

#include <string>
#include <variant>

#include "base/ordered_map.h"

namespace Kits {

/// The value of an event's parameter or of a user property; null unless it is given one.
using EventValue = std::variant<std::monostate, std::string, bool, int, float, double>;
using EventParameters = OrderedMap<std::string, EventValue>;

/// Whatever the locale: a number with a decimal point and up to 7 significant digits (15 for a
/// double), "True" or "False", a text as it is, and nothing for null.
std::string ToText(const EventValue& value);

}  // namespace Kits
