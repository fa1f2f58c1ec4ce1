#pragma once

namespace Platform {

/// Makes SIGINT and SIGTERM wait, so that one that comes while the program starts is neither fatal
/// nor lost. Call it before any thread is started.
void HoldQuitSignals();

/// Lets them through, once a window is open to report them as a `CloseEvent`.
void ReleaseQuitSignals();

}  // namespace Platform
