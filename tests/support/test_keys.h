#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;
struct x509_st;

/// A fresh key pair with a certificate for 127.0.0.1 that it signed itself.
class TestKey {
public:
    /// An elliptic key is by far the quicker to make.
    enum class Kind { Rsa, Elliptic };
    /// Legacy is RC2-40 for the certificate and 3DES for the key, as cloud consoles issue them.
    enum class Ciphers { Modern, Legacy };

    explicit TestKey(Kind kind = Kind::Rsa);

    /// The bytes of a PKCS#12 file that holds the key and its certificate.
    std::string Pkcs12(const std::string& password, Ciphers ciphers = Ciphers::Modern) const;

    /// Whether the signature is this key's, over the SHA-256 digest of the message.
    bool HasSigned(std::string_view message, std::string_view signature) const;

    std::string CertificatePem() const;
    std::string PrivateKeyPem() const;

private:
    std::shared_ptr<evp_pkey_st> _key;
    std::shared_ptr<x509_st> _certificate;
};
