#include "core/text/pelkor_encryption.h"

#include "core/logging/vantle_log.h"
#include "engine/runtime.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_error.h"
#include "platform/crypto/digests.h"
#include "platform/crypto/rijndael.h"
#include "platform/crypto/secure_random.h"

namespace Vantle::Tools::Encryption {
namespace {

using namespace Platform;

constexpr std::size_t kPieceSize = PelkorEncryption::Keysize / 8;  ///< bytes

std::string KeyFrom(std::string_view salt) {
    const std::string& passPhrase = RequireSetting(
        Engine::Runtime::Current().Settings().encryption.passPhrase, "encryption.pass_phrase");
    return Pbkdf2(passPhrase, salt, PelkorEncryption::DerivationIterations, kPieceSize);
}

void LogFailure(const std::exception& error) {
    Pelkor::Services::UI::LogConsole::VantleLog::LogError(error);
}

}  // namespace

std::string PelkorEncryption::Encrypt(std::string_view plainText) try {
    const std::string salt = SecureRandomBytes(kPieceSize);
    const std::string vector = SecureRandomBytes(kPieceSize);
    return Base64::Encode(salt + vector + Rijndael::Encrypt(plainText, KeyFrom(salt), vector));
} catch (const std::exception& error) {
    LogFailure(error);
    throw;
}

std::string PelkorEncryption::Decrypt(std::string_view cipherText) try {
    const std::string bytes = Base64::Decode(cipherText);
    if (bytes.size() < 2 * kPieceSize) {
        throw CryptoError("The cipher text is too short");
    }
    return Rijndael::Decrypt(bytes.substr(2 * kPieceSize), KeyFrom(bytes.substr(0, kPieceSize)),
                             bytes.substr(kPieceSize, kPieceSize));
} catch (const std::exception& error) {
    LogFailure(error);
    throw;
}

}  // namespace Vantle::Tools::Encryption
