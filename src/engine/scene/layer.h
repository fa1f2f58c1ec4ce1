#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// One of the project's layers, by its place in their list.
enum class Layer : std::uint8_t { Default };

/// Throws when the project has no layer of that name.
Layer LayerNamed(std::string_view name);

/// A set of layers; all of them by default.
struct LayerMask {
    static LayerMask Only(Layer layer) { return {1U << static_cast<unsigned>(layer)}; }
    static LayerMask Except(Layer layer) { return {~Only(layer).bits}; }

    bool Contains(Layer layer) const { return (bits & Only(layer).bits) != 0; }

    std::uint32_t bits = ~0U;
};

}  // namespace Engine
