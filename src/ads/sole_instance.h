#pragma once

#include <stdexcept>

#include "base/context.h"

namespace Pelkor::Services {

/// For the constructor of a singleton: throws when the runtime has its `T` already.
template <class T>
void RefuseSecondInstance() {
    if (Context::Current().Find<T>() != nullptr) {
        throw std::logic_error("You shouldn't create a new instance of this class");
    }
}

}  // namespace Pelkor::Services
