#pragma once

#include "base/reflection/type.h"

namespace Reflection {

/// A copy of a value of any described type, which outlives the original. A reference or an asset
/// is kept as a handle, and of a map or an optional nothing is kept.
struct Snapshot {
    static Snapshot Of(const Type& type, void* address);

    bool IsNull() const;

    /// For a person to read: "null", a plain value, or the parts in brackets.
    std::string ToString() const;

    Value value;
    std::vector<Snapshot> parts;  ///< a list's elements, or a structure's fields
    bool isCompound = false;
};

}  // namespace Reflection
