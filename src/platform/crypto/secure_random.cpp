#include "platform/crypto/secure_random.h"

#include <openssl/rand.h>

#include "platform/crypto/openssl_support.h"

namespace Platform {

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    OpenSsl::Require(RAND_bytes_ex(nullptr, OpenSsl::Out(bytes), count, 0) == 1,
                     "The system has no randomness to give");
    return bytes;
}

}  // namespace Platform
