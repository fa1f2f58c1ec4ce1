#pragma once

namespace Engine {

/// The components and assets that draw the world, particles included.
void RegisterRenderTypes();

}  // namespace Engine
