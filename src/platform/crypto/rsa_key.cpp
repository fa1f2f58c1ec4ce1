#include "platform/crypto/rsa_key.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>

#include "platform/crypto/legacy_ciphers.h"
#include "platform/crypto/openssl_support.h"

namespace Platform {
namespace {

using namespace OpenSsl;

/// As DER, in which form the key can outlive the legacy ciphers that opened it.
std::string ExtractKey(std::string_view bytes, const std::string& password) {
    const LegacyCiphers legacyCiphers;
    const unsigned char* input = In(bytes);
    const Owned<PKCS12, PKCS12_free> file(
        d2i_PKCS12(nullptr, &input, static_cast<long>(bytes.size())));
    Require(file != nullptr, "The key file is not a PKCS#12 file");

    EVP_PKEY* parsed = nullptr;
    Require(PKCS12_parse(file.get(), password.c_str(), &parsed, nullptr, nullptr) == 1,
            "The key file does not open with its password");
    const Owned<EVP_PKEY, EVP_PKEY_free> key(parsed);
    Require(key && EVP_PKEY_is_a(key.get(), "RSA") == 1, "The key file holds no RSA key");

    const int size = i2d_PrivateKey(key.get(), nullptr);
    Require(size > 0, "The RSA key is damaged");
    std::string encoded(size, '\0');
    unsigned char* output = Out(encoded);
    i2d_PrivateKey(key.get(), &output);
    return encoded;
}

}  // namespace

RsaKey RsaKey::FromPkcs12(std::string_view bytes, const std::string& password) {
    std::string encoded = ExtractKey(bytes, password);
    const unsigned char* input = In(encoded);
    EVP_PKEY* key = d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &input, std::ssize(encoded));
    OPENSSL_cleanse(encoded.data(), encoded.size());
    Require(key != nullptr, "The RSA key is damaged");
    return RsaKey({key, EVP_PKEY_free});
}

std::string RsaKey::SignSha256(std::string_view message) const {
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> signer(EVP_MD_CTX_new());
    std::size_t size = EVP_PKEY_get_size(_key.get());
    std::string signature(size, '\0');
    Require(
        EVP_DigestSignInit(signer.get(), nullptr, EVP_sha256(), nullptr, _key.get()) == 1 &&
            EVP_DigestSign(signer.get(), Out(signature), &size, In(message), message.size()) == 1,
        "The RSA key cannot sign");
    return signature;
}

}  // namespace Platform
