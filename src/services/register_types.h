#pragma once

namespace Services {

/// Adds the components of the kit's services to the current runtime's type registry.
void RegisterTypes();

}  // namespace Services
