/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which know the standard
 * alphabet. The URL-safe pair rests on the standard pair, swapping two characters and dropping or
 * restoring the padding. Decoding encodes its result again and compares, so each byte string has
 * just one accepted spelling.
 */
#include "platform/crypto/base64.h"

#include <algorithm>

#include <openssl/evp.h>

#include "platform/crypto/openssl_support.h"

namespace Platform::Base64 {
namespace {

using namespace OpenSsl;

constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;
constexpr const char* kRefusal = "The text is not Base64";

std::size_t PaddingOf(std::string_view text) {
    return text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes make 2 groups, hence 8 characters.
    const std::size_t groups = (bytes.size() + kGroupBytes - 1) / kGroupBytes;
    std::string text(groups * kGroupCharacters, '\0');
    // OpenSSL also writes a closing zero, which lands on the string's own terminator.
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    Require(text.size() % kGroupCharacters == 0, kRefusal);
    std::string bytes(text.size() / kGroupCharacters * kGroupBytes, '\0');
    Require(EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) >= 0, kRefusal);
    // OpenSSL decodes padding as zero bytes: `TQ==` gives 3 bytes, of which 2 are cut.
    bytes.resize(bytes.size() - PaddingOf(text));
    // OpenSSL lets white space and misplaced padding through; neither comes back from encoding.
    Require(Encode(bytes) == text, kRefusal);
    return bytes;
}

std::string EncodeUrlSafe(std::string_view bytes) {
    std::string text = Encode(bytes);
    text.resize(text.size() - PaddingOf(text));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string DecodeUrlSafe(std::string_view text) {
    // Must come before the swap, after which a standard "+" or "/" could not be told from a
    // translated one.
    Require(text.find_first_of("+/=") == text.npos, kRefusal);
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // A length of one over a multiple of 4 gets three "=", which `Decode` refuses.
    while (standard.size() % kGroupCharacters != 0) {
        standard += '=';
    }
    return Decode(standard);
}

}  // namespace Platform::Base64
