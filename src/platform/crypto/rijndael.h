#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Rijndael with 256-bit blocks and keys, in CBC mode with PKCS#7 padding. AES is the same cipher
/// cut down to 128-bit blocks, which is why no library at hand has this one.
///
/// A key or an initialisation vector of the wrong size throws `CryptoError`.
namespace Platform::Rijndael {

constexpr std::size_t kKeySize = 32;    ///< bytes
constexpr std::size_t kBlockSize = 32;  ///< bytes; also the size of an initialisation vector

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view vector);

/// Throws `CryptoError` unless the cipher text is whole blocks that end in sound padding. The mode
/// has no other check, so a wrong key may now and then give noise instead.
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

}  // namespace Platform::Rijndael
