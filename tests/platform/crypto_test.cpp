/*
 * Checks the crypto wrappers against known answers, by round trips and by input they must refuse.
 * Encoding, digests and the cipher are tested alone first, then together on a sealed message whose
 * key is derived from its own salt. Keys and PKCS#12 files for the RSA tests come from TestKey,
 * which also verifies the signatures. Refusals are expected as CryptoError.
 */
#include <gmock/gmock.h>

#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_error.h"
#include "platform/crypto/digests.h"
#include "platform/crypto/rijndael.h"
#include "platform/crypto/rsa_key.h"
#include "platform/crypto/secure_random.h"
#include "support/test_keys.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One whole cipher block, so it can serve as key, vector or text.
const std::string kZeros(32, '\0');

TEST(Base64, BothAlphabetsGoThereAndBack) {
    // Bytes, standard text, URL-safe text. The bytes fb ff split into the six-bit values 62, 63
    // and 60, so the row covers both characters in which the alphabets differ. Zero bytes need an
    // explicit length, as a literal would end at the first.
    const std::array<std::string, 3> cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"foo", "Zm9v", "Zm9v"},
        {"\xfb\xff", "+/8=", "-_8"},
        {std::string(4, '\0'), "AAAAAA==", "AAAAAA"},
    };
    for (const auto& [bytes, standard, urlSafe] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), standard);
        EXPECT_EQ(Base64::Decode(standard), bytes);
        EXPECT_EQ(Base64::EncodeUrlSafe(bytes), urlSafe);
        EXPECT_EQ(Base64::DecodeUrlSafe(urlSafe), bytes);
    }
}

TEST(Base64, AnythingElseIsRefused) {
    // Covers missing or short padding, groups with too much of it, text after it, spaces and the
    // other alphabet.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v    ", "    ", "-_8="}) {
        EXPECT_THROW(Base64::Decode(text), CryptoError) << text;
    }
    // A single character holds six bits, too few for a byte; padding and the standard alphabet are
    // refused here too.
    for (const char* text : {"Z", "Zg==", "+/8"}) {
        EXPECT_THROW(Base64::DecodeUrlSafe(text), CryptoError) << text;
    }
}

TEST(Digests, MatchThePublishedAnswers) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two rounds and twenty bytes of output, hence forty hex digits.
    EXPECT_EQ(ToHex(Pbkdf2("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(Rijndael, MatchesAnIndependentImplementation) {
    // The text fills a block, so a block of padding follows it; the comparison takes the first
    // block alone.
    EXPECT_EQ(ToHex(Rijndael::Encrypt(kZeros, kZeros, kZeros).substr(0, 32)),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");

    // Laid out as 32 bytes of salt, 32 bytes of vector, then the cipher text. The plain text takes
    // 43 bytes in UTF-8 and so spans two blocks.
    const std::string sealed = Base64::Decode(
        "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0gp"
        "aOtZ8f4EG6+cVd7iKcNvqy7D1Q0R77udbv7FSaUTcP+gWSnxwshVzNkJTBAY2ttnh/HIxD4Dt34AaVqp/nU=");
    const std::string key =
        Pbkdf2("0123456789abcdefghijklmnopqrstuv", sealed.substr(0, 32), 1000, 32);
    const std::string vector = sealed.substr(32, 32);
    const std::string plain = "Dash through the fen, twice over: été ✓";
    EXPECT_EQ(Rijndael::Decrypt(sealed.substr(64), key, vector), plain);
    EXPECT_EQ(Rijndael::Encrypt(plain, key, vector), sealed.substr(64));
}

TEST(Rijndael, PadsEveryLengthUpToTheNextBlock) {
    const std::string key = SecureRandomBytes(32);
    const std::string vector = SecureRandomBytes(32);
    ASSERT_NE(key, vector);
    for (const std::size_t size : {0, 1, 31, 32, 33, 64}) {
        const std::string plain = SecureRandomBytes(size);
        const std::string cipher = Rijndael::Encrypt(plain, key, vector);
        // Padding is added even to a full block: 31 bytes give 32, but 32 give 64.
        EXPECT_EQ(cipher.size(), (size / 32 + 1) * 32);
        EXPECT_EQ(Rijndael::Decrypt(cipher, key, vector), plain);
    }
}

TEST(Rijndael, RefusesWrongSizesAndWrongPadding) {
    EXPECT_THROW(Rijndael::Encrypt("", "short key", kZeros), CryptoError);
    EXPECT_THROW(Rijndael::Decrypt("", kZeros, kZeros), CryptoError);
    EXPECT_THROW(Rijndael::Decrypt(kZeros + "x", kZeros, kZeros), CryptoError);
    // The last byte tells how many bytes of padding there are, from 1 to 32. 0 and 33 fall outside
    // that, and 2 needs another 2 before it where there is an x.
    for (const char lastByte : {0, 2, 33}) {
        const std::string block = std::string(31, 'x') + lastByte;
        // Dropping the padding block leaves the test's own last byte to be read as padding.
        const std::string unpadded = Rijndael::Encrypt(block, kZeros, kZeros).substr(0, 32);
        EXPECT_THROW(Rijndael::Decrypt(unpadded, kZeros, kZeros), CryptoError);
    }
}

TEST(RsaKey, SignsWithAKeyFromAModernOrALegacyFile) {
    const TestKey issued;
    for (const auto ciphers : {TestKey::Ciphers::Modern, TestKey::Ciphers::Legacy}) {
        const RsaKey key = RsaKey::FromPkcs12(issued.Pkcs12("sesame", ciphers), "sesame");
        const std::string signature = key.SignSha256("claims");
        EXPECT_TRUE(issued.HasSigned("claims", signature));
        EXPECT_FALSE(issued.HasSigned("other claims", signature));
    }
}

TEST(RsaKey, SaysWhyAFileDoesNotOpen) {
    const std::string elliptic = TestKey(TestKey::Kind::Elliptic).Pkcs12("sesame");
    // The cases follow the order in which opening can fail: a broken file, a wrong password, then
    // a file that opens but holds another kind of key.
    const std::array<std::string, 3> cases[] = {
        {"", "sesame", "not a PKCS#12 file"},
        {elliptic.substr(0, 100), "sesame", "not a PKCS#12 file"},
        {elliptic, "barley", "does not open with its password"},
        {elliptic, "sesame", "no RSA key"},
    };
    for (const auto& [bytes, password, reason] : cases) {
        EXPECT_THAT([&] { RsaKey::FromPkcs12(bytes, password); },
                    ThrowsMessage<CryptoError>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace Platform
