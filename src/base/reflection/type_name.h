#pragma once

#include <string>
#include <typeinfo>

namespace Reflection {

/// The name with its namespaces, as in "Trelvane::BadGuys::Enemy".
std::string FullNameOf(const std::type_info& type);

/// The name without namespaces or template arguments, as in "Enemy".
std::string NameOf(const std::type_info& type);

}  // namespace Reflection
