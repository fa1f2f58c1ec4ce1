#pragma once

#include <string>
#include <string_view>

namespace Vantle::Tools::Encryption {

/// Texts to self-contained cipher texts and back, under the pass phrase of the setting
/// `encryption.pass_phrase`. Any thread may call; a failure is logged and thrown.
///
/// A cipher text is the Base64 of a fresh salt, a fresh vector and the text under Rijndael-256.
class PelkorEncryption {
public:
    static constexpr int Keysize = 256;  ///< bits of the key, a block, the salt and the vector
    static constexpr int DerivationIterations = 1000;

    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view cipherText);
};

}  // namespace Vantle::Tools::Encryption
