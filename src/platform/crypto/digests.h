#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// The 16 bytes of the MD5 digest: for naming things, never for trusting them.
std::string Md5(std::string_view bytes);

/// The 32 bytes of the SHA-256 digest.
std::string Sha256(std::string_view bytes);

/// A key of `size` bytes, derived by PBKDF2 with HMAC-SHA1 (RFC 2898).
std::string Pbkdf2(std::string_view passPhrase, std::string_view salt, int iterations,
                   std::size_t size);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace Platform
