#pragma once

#include "base/reflection/type_of.h"
#include "base/reflection/type_registry.h"

namespace Reflection {

/// Adds components, assets and other described classes to the current runtime's registry. Plain
/// structures and enumerations that only appear as fields need no registering.
template <class... Classes>
void Register() {
    (Types().Add(TypeOf<Classes>()), ...);
}

}  // namespace Reflection
