#pragma once

#include <string>
#include <string_view>

/// The two alphabets of RFC 4648. Decoding is strict: white space, a foreign character or wrong
/// padding throws `CryptoError`.
namespace Platform::Base64 {

/// With "+" and "/", padded with "=".
std::string Encode(std::string_view bytes);
std::string Decode(std::string_view text);

/// With "-" and "_", unpadded.
std::string EncodeUrlSafe(std::string_view bytes);
std::string DecodeUrlSafe(std::string_view text);

}  // namespace Platform::Base64
