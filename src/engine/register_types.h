#pragma once

namespace Engine {

/// Adds the engine's components and assets to the current runtime's type registry.
void RegisterTypes();

}  // namespace Engine
