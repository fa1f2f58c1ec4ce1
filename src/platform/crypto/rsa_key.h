#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace Platform {

/// An RSA private key. Copies share it, and any thread may sign.
class RsaKey {
public:
    /// The key in a PKCS#12 file, under modern ciphers or legacy ones (RC2-40, 3DES). Throws
    /// `CryptoError` when the bytes are no such file, the password is wrong or the key is not RSA.
    /// It takes too long for a frame, so call it from a worker.
    static RsaKey FromPkcs12(std::string_view bytes, const std::string& password);

    /// The RSASSA-PKCS1-v1_5 signature of the message's SHA-256 digest, also known as RS256.
    std::string SignSha256(std::string_view message) const;

private:
    explicit RsaKey(std::shared_ptr<evp_pkey_st> key) : _key(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> _key;
};

}  // namespace Platform
