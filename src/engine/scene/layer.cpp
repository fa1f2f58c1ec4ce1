/*
 * Turns a layer's name into its index in the current project's list: the second name gives 1, and
 * the first match wins among duplicates.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/project.h"

namespace Engine {

Layer LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = Project::Current().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) {
        throw std::invalid_argument(fmt::format("the project has no layer \"{}\"", name));
    }
    return static_cast<Layer>(found - layers.begin());
}

}  // namespace Engine
