#pragma once

namespace Trelvane {

/// Adds the game's components and assets to the current runtime's type registry.
void RegisterTypes();

}  // namespace Trelvane
