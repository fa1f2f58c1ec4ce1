/*
 * Turns an event's value into text by visiting the variant with one overload for each type it can
 * hold.
 */
#include "kits/event_parameters.h"

#include <fmt/format.h>

namespace Kits {
namespace {

struct TextWriter {
    std::string operator()(std::monostate /*null*/) const { return ""; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(int number) const { return fmt::to_string(number); }
    // `G` drops trailing zeros and turns to an exponent for very large or small numbers: 1.50
    // gives 1.5, and 1e10 gives 1E+10.
    std::string operator()(float number) const { return fmt::format("{:.7G}", number); }
    std::string operator()(double number) const { return fmt::format("{:.15G}", number); }
};

}  // namespace

std::string ToText(const EventValue& value) {
    return std::visit(TextWriter(), value);
}

}  // namespace Kits
