/*
 * Makes a key pair and a certificate signed with that same key, then gives them out as PKCS#12 or
 * PEM and checks signatures against the key. The constructor does all the making; the other
 * methods just read the pair. The encoders share one helper, which collects OpenSSL's output in
 * memory.
 */
#include "support/test_keys.h"

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include "platform/crypto/legacy_ciphers.h"
#include "platform/crypto/openssl_support.h"

using Platform::Owned;
using namespace Platform::OpenSsl;

namespace {

constexpr std::size_t kRsaSize = 2048;  ///< bits
constexpr long kValidity = 24 * 3600;   ///< seconds, before and after now

EVP_PKEY* Generate(TestKey::Kind kind) {
    return kind == TestKey::Kind::Rsa ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kRsaSize)
                                      : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
}

void SelfSign(X509* certificate, EVP_PKEY* key) {
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Offsets count from now, so the certificate is valid from a day ago until a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidity);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidity);
    X509_set_pubkey(certificate, key);

    // Points into the certificate, which keeps ownership, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, In("Quillfen tests"), -1, -1, 0);
    // The issuer equals the subject, as a self-signed certificate requires.
    X509_set_issuer_name(certificate, name);
    // A client that connects by IP address looks for it here, not in the common name.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(certificate, address.get(), -1);
    // Comes last because the signature covers the fields set above; success gives the signature's
    // size, hence the test for more than zero.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0, "Cannot sign the certificate");
}

/// The bytes that one of OpenSSL's writers gives.
std::string Written(auto write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    Require(write(memory.get()) == 1, "Cannot encode the key");
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // Copies by size, as DER may hold zero bytes, and before the BIO that owns them is freed.
    return {bytes, bytes + size};
}

}  // namespace

TestKey::TestKey(Kind kind)
    : _key(Generate(kind), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    SelfSign(_certificate.get(), _key.get());
}

std::string TestKey::Pkcs12(const std::string& password, Ciphers ciphers) const {
    const LegacyCiphers legacyCiphers;
    const bool isLegacy = ciphers == Ciphers::Legacy;
    const int keyCipher = isLegacy ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
    const int certificateCipher = isLegacy ? NID_pbe_WithSHA1And40BitRC2_CBC : NID_aes_256_cbc;
    const Owned<PKCS12, PKCS12_free> file(PKCS12_create(password.c_str(), "privatekey", _key.get(),
                                                        _certificate.get(), nullptr, keyCipher,
                                                        certificateCipher, 0, 0, 0));
    Require(file != nullptr, "Cannot make the key file");
    if (isLegacy) {
        // Replaces the MAC that the creation made with a SHA-1 one, in keeping with the old
        // ciphers; no salt is given, so OpenSSL makes a random one.
        PKCS12_set_mac(file.get(), password.c_str(), -1, nullptr, 0, PKCS12_DEFAULT_ITER,
                       EVP_sha1());
    }
    return Written([&](BIO* output) { return i2d_PKCS12_bio(output, file.get()); });
}

bool TestKey::HasSigned(std::string_view message, std::string_view signature) const {
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> verifier(EVP_MD_CTX_new());
    EVP_DigestVerifyInit(verifier.get(), nullptr, EVP_sha256(), nullptr, _key.get());
    const int verdict = EVP_DigestVerify(verifier.get(), In(signature), signature.size(),
                                         In(message), message.size());
    // A failed check can leave errors in the thread's queue, where a later OpenSSL call might seem
    // to have caused them.
    ERR_clear_error();
    // A mismatch gives 0 and other failures may be negative, so just 1 counts.
    return verdict == 1;
}

std::string TestKey::CertificatePem() const {
    return Written([&](BIO* output) { return PEM_write_bio_X509(output, _certificate.get()); });
}

std::string TestKey::PrivateKeyPem() const {
    return Written([&](BIO* output) {
        // No cipher and no password: the key is written unencrypted.
        return PEM_write_bio_PrivateKey(output, _key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}
