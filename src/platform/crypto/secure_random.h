#pragma once

#include <cstddef>
#include <string>

namespace Platform {

/// Bytes that no one can predict, whatever seed the game was given.
std::string SecureRandomBytes(std::size_t count);

}  // namespace Platform
