#include "core/settings/application_store_config.h"

namespace Pelkor::Services::Tessary {

void ApplicationStoreConfig::Init(const Json& json) {
    iOSBundleId = json["iosBundleId"].AsString().value_or(iOSBundleId);
    AndroidBundleId = json["androidBundleId"].AsString().value_or(AndroidBundleId);
    AndroidKeyStoreName = json["androidKeystoreName"].Value();
    AndroidKeyStorePassword = json["androidKeystorePassword"].Value();
}

Json ApplicationStoreConfig::ToJSON() const {
    return Json::Object({{"iosBundleId", iOSBundleId},
                         {"androidBundleId", AndroidBundleId},
                         {"androidKeystoreName", AndroidKeyStoreName},
                         {"androidKeystorePassword", AndroidKeyStorePassword}});
}

}  // namespace Pelkor::Services::Tessary
