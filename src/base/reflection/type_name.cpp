/*
 * Turns compiler type names into readable ones.
 */
#include "base/reflection/type_name.h"

#include <boost/core/demangle.hpp>

#include "base/text/strings.h"

namespace Reflection {

std::string FullNameOf(const std::type_info& type) {
    using boost::core::demangle;
    return Strings::Replace(demangle(type.name()), demangle(typeid(std::string).name()),
                            "std::string");
}

std::string NameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    // Template arguments go first, since they may hold colons: "A::B<C::D>" becomes "A::B", then
    // "B".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Reflection
