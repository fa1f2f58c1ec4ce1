#pragma once

#include "base/context.h"

namespace Pelkor::Tools::Class {

/// The base of a plain object of which a runtime has one, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return State<T>(); }
};

}  // namespace Pelkor::Tools::Class
