#pragma once

namespace Analytics {

/// Registers the providers, their configurations and the experiments' components.
void RegisterTypes();

}  // namespace Analytics
