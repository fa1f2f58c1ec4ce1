/*
 * Wraps OpenSSL's one-shot digest and key derivation. Each result is written into a string that is
 * sized beforehand, and a failed call throws `CryptoError`. Results are raw bytes; `ToHex` makes
 * them readable.
 */
#include "platform/crypto/digests.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/crypto/openssl_support.h"

namespace Platform {
namespace {

using namespace OpenSsl;

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    // The full size is needed up front, since `EVP_Digest` is not told how much room there is.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1,
            "The digest is not available");
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Pbkdf2(std::string_view passPhrase, std::string_view salt, int iterations,
                   std::size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), In(salt),
                                   static_cast<int>(salt.size()), iterations,
                                   static_cast<int>(size), Out(key)) == 1,
            "The key cannot be derived");
    return key;
}

std::string ToHex(std::string_view bytes) {
    // `In` makes the bytes unsigned, so each is formatted as a number from 0 to 255, and the width
    // keeps the leading zero: 10 gives `0a`.
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

}  // namespace Platform
