#pragma once

#include <string>

namespace Platform {

/// Shows a web address in the user's browser, without waiting for it, and tells whether the
/// system's opener was started. An empty address does nothing; one that is not http or https is
/// refused with a warning.
bool OpenAddress(const std::string& address);

}  // namespace Platform
