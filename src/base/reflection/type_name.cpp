#include "base/reflection/type_name.h"

#include <boost/core/demangle.hpp>

namespace Reflection {

std::string FullNameOf(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string NameOf(const std::type_info& type) {
    std::string name = FullNameOf(type);
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Reflection
