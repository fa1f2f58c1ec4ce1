#pragma once

#include <string_view>

#include "base/data/data_node.h"

namespace Engine {

/// Turns the share of time gone between two keys into the share of the way covered.
using Easing = float (*)(float);

/// Fails at the node when no easing has that name.
Easing EasingNamed(std::string_view name, const DataNode& where);

}  // namespace Engine
