/*
 * Encrypts texts on the way to the platform layer and decrypts them on the way back, while the
 * platform steps here are placeholders that store nothing. Init only logs the notice about this.
 */
#include "core/staff/shared_data.h"

#include <utility>

#include "base/log.h"
#include "core/text/pelkor_encryption.h"
#include "engine/runtime.h"

namespace Pelkor::Services::ExternalServices::DevTools {
namespace {

using ::Vantle::Tools::Encryption::PelkorEncryption;

struct Notice {
    bool alreadyInit = false;
};

// Where a platform that can share would keep the cipher texts.
void SaveOnPlatform(const std::string& /*key*/, const std::string& /*cipherText*/) {}

std::string ReadFromPlatform(const std::string& /*key*/) {
    return "";
}

}  // namespace

void SharedData::Init() {
    // The exchange sets the flag and returns its old value, so only the first call logs.
    if (!std::exchange(State<Notice>().alreadyInit, true)) {
        Log::Info("Shared data won't work since we want to avoid to display a popup to the users");
    }
}

void SharedData::SetString(const std::string& key, const std::string& value) {
    // Encryption runs before the save step, so a value that cannot be encrypted throws even though
    // nothing is kept.
    SaveOnPlatform(key, PelkorEncryption::Encrypt(value));
}

std::optional<std::string> SharedData::GetString(const std::string& key) {
    const std::string cipherText = ReadFromPlatform(key);
    // An empty cipher text means no value and never reaches Decrypt.
    return cipherText.empty() ? std::nullopt : std::optional(PelkorEncryption::Decrypt(cipherText));
}

bool SharedData::CanShareData() {
    return Engine::Runtime::Current().Device().mayWriteExternalStorage;
}

}  // namespace Pelkor::Services::ExternalServices::DevTools
