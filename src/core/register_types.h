#pragma once

namespace Core {

/// Adds the components and assets of the kit's foundation to the current runtime's type registry.
void RegisterTypes();

}  // namespace Core
