/*
 * Builds the signed JWT with which the account from the settings proves itself. GetJwt loads the
 * RSA key on first use and keeps it in the object, then signs a new assertion on each call.
 * Settings and clock are read before the work goes to a worker, which gets copies of what it needs
 * to read the file, decode the key and sign.
 */
#include "analytics/velometry/service_account.h"

#include "analytics/center/utc_time.h"
#include "base/json/json.h"
#include "engine/runtime.h"
#include "platform/crypto/base64.h"
#include "platform/files.h"

namespace Pelkor::Cloud::Sdk::Google {

namespace {

using Platform::RsaKey;
using Platform::Base64::EncodeUrlSafe;

// 55 * 60 is 3300, so an assertion issued at second 1000 expires at second 4300.
constexpr int kAssertionLifetime = 55 * 60;  ///< seconds

Promise<RsaKey> LoadKey() {
    const Platform::Settings& settings = Engine::Runtime::Current().Settings();
    const std::filesystem::path packaged =
        settings.files.empty() ? Platform::AssetsFolder() : std::filesystem::path(settings.files);
    return Engine::Tasks::RunOnWorker(
        [file = packaged / "PubSubGCP" / (settings.analytics.project + ".p12"),
         password = settings.analytics.keyPassword] {
            const std::optional<std::string> bytes = Platform::TryReadFile(file);
            if (!bytes) {
                throw MissingKeyFile();
            }
            return RsaKey::FromPkcs12(*bytes, password);
        });
}

std::string SigningInput(int issued, int expiry) {
    const auto& settings = Engine::Runtime::Current().Settings().analytics;
    const Json header = Json::Object({{"typ", "JWT"}, {"alg", "RS256"}});
    const Json claims = Json::Object({{"iss", settings.account},
                                      {"scope", settings.scope},
                                      {"aud", settings.tokenUrl},
                                      {"iat", issued},
                                      {"exp", expiry}});
    // The signature covers exactly these characters, dot included, so Sign must append to this
    // same string and not encode the claims a second time.
    return EncodeUrlSafe(header.ToString()) + "." + EncodeUrlSafe(claims.ToString());
}

Promise<ServiceAccount::Assertion> Sign(const RsaKey& key) {
    const int issued = Services::ExternalServices::Analytics::UtcSeconds();
    const int expiry = issued + kAssertionLifetime;
    return Engine::Tasks::RunOnWorker([key, expiry, input = SigningInput(issued, expiry)] {
        return ServiceAccount::Assertion{input + "." + EncodeUrlSafe(key.SignSha256(input)),
                                         expiry};
    });
}

}  // namespace

Task<ServiceAccount::Assertion> ServiceAccount::GetJwt() {
    // If loading throws, the member stays empty and the next call tries the file again.
    if (!_certificate) {
        _certificate = co_await LoadKey();
    }
    co_return co_await Sign(*_certificate);
}

}  // namespace Pelkor::Cloud::Sdk::Google
