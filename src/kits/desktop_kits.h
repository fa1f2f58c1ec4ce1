#pragma once

namespace Kits {

/// Binds every kit of the current runtime to its desktop implementation, none of which sends
/// anything anywhere. A kit is then reached as `State<SocialKit>()`.
void ProvideDesktopKits();

}  // namespace Kits
