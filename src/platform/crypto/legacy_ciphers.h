#pragma once

#include <openssl/crypto.h>
#include <openssl/provider.h>

#include "platform/owned.h"

namespace Platform::OpenSsl {

/// While it lives, OpenSSL on this thread also knows the retired ciphers, such as RC2, that key
/// files are still issued in. TLS on other threads never sees them. Whatever OpenSSL makes
/// meanwhile must be freed before it is.
class LegacyCiphers {
public:
    LegacyCiphers() = default;
    ~LegacyCiphers() { OSSL_LIB_CTX_set0_default(_previous); }

private:
    using Provider = Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload>;

    Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> _library{OSSL_LIB_CTX_new()};
    Provider _modern{OSSL_PROVIDER_load(_library.get(), "default")};
    Provider _legacy{OSSL_PROVIDER_load(_library.get(), "legacy")};
    OSSL_LIB_CTX* _previous = OSSL_LIB_CTX_set0_default(_library.get());
};

}  // namespace Platform::OpenSsl
