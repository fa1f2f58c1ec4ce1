#pragma once

#include <string>
#include <string_view>

#include <openssl/err.h>

#include "platform/crypto/crypto_error.h"

/// What the files that call OpenSSL share.
namespace Platform::OpenSsl {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Throws unless a call succeeded, leaving no error queued for the thread's next call to find.
inline void Require(bool succeeded, const char* failure) {
    if (!succeeded) {
        ERR_clear_error();
        throw CryptoError(failure);
    }
}

}  // namespace Platform::OpenSsl
