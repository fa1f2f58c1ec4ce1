#pragma once

#include <functional>
#include <vector>

namespace App {

/// The modules that make a runtime the whole application, for `RuntimeOptions::modules`. The game,
/// its tools and its tests all start from this list.
std::vector<std::function<void()>> Modules();

}  // namespace App
