#include "services/buildtools/fastlane_file_generator.h"

#include <cctype>

#include "base/log.h"
#include "core/settings/application.h"
#include "core/text/template_file.h"
#include "engine/runtime.h"
#include "platform/environment.h"

namespace Pelkor::Services::DevTools::FastFile {
namespace {

using namespace ::Vantle::Tools::Class;
using Values = OrderedMap<std::string, std::string>;

/// For a double-quoted Ruby string, where "#" would begin code. Braces are escaped as well, so that
/// no value can pass for a placeholder.
std::string Escaped(const std::string& value) {
    std::string escaped;
    for (const char letter : value) {
        if (std::iscntrl(static_cast<unsigned char>(letter)) != 0) {
            escaped += fmt::format("\\x{:02X}", letter);
        } else if (std::string_view("\\\"#{}").find(letter) != std::string_view::npos) {
            escaped += {'\\', letter};
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

void Write(const std::string& templateFilePath, const std::filesystem::path& path,
           const Values& values) {
    TemplateString::Replacements replacements;
    for (const auto& [key, value] : values) {
        replacements[key] = Escaped(value);
    }
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    TemplateFile::replace(templateFilePath, path, replacements, nullptr,
                          Platform::FileAccess::OwnerOnly);
}

std::string Password(const std::string& setting, const char* settingName, const char* variable) {
    if (!setting.empty()) {
        return setting;
    }
    std::string value = Platform::EnvironmentVariable(variable).value_or("");
    if (value.empty()) {
        throw std::runtime_error(
            fmt::format("The setting {} is not set, and neither is {}", settingName, variable));
    }
    return value;
}

std::string TextWithoutPassword(const Tessary::Application& app) {
    const Json json = app.ToJSON();
    json["storeConfig"].Remove("androidKeystorePassword");
    return json.ToString();
}

}  // namespace

void FastlaneFileGenerator::CreateFastFile(const Tessary::Application& app,
                                           const std::string& matchBranch,
                                           const std::filesystem::path& fastFilePath,
                                           const std::string& templateFilePath) {
    const Platform::Settings::Lanes& lanes = Engine::Runtime::Current().Settings().lanes;
    const Tessary::ApplicationStoreConfig& store = app.StoreConfig;
    const std::string workspace = Platform::EnvironmentVariable("WORKSPACE").value_or("");
    const std::string storeFile = workspace + "/android_account_key/private_key.keystore";
    const std::string keyStorePassword =
        !store.AndroidKeyStorePassword.empty()
            ? store.AndroidKeyStorePassword
            : Password(lanes.keyStorePassword, "lanes.key_store_password",
                       "QUILLFEN_KEY_STORE_PASSWORD");
    const Values values = {
        {"APP_NAME", app.Name.value_or("")},
        {"MATCH_BRANCH", matchBranch},
        {"IOS_APP_IDENTIFIER", store.iOSBundleId},
        {"PROJECT_KEY", "workspace"},
        {"PROJECT_PATH", "./Builds/iOS/" + lanes.iosWorkspace},
        {"ANDROID_APP_IDENTIFIER", store.AndroidBundleId},
        {"ANDROID_STORE_FILE", storeFile},
        {"ANDROID_JSON_KEY", workspace + "/android_account_key/private_key.json"},
        {"ANDROID_STORE_PASSWORD",
         Password(lanes.storePassword, "lanes.store_password", "QUILLFEN_STORE_PASSWORD")},
        {"KEY_STORE_NAME",
         !store.AndroidKeyStoreName.empty() ? store.AndroidKeyStoreName : app.Slug.value_or("")},
        {"KEY_STORE_PASSWORD", keyStorePassword},
    };
    Log::Info("TEST WITH WORKSPACE{} so android should be {}", workspace, storeFile);
    Log::Info("Application is: {}", TextWithoutPassword(app));
    Write(templateFilePath, fastFilePath, values);
}

void FastlaneFileGenerator::CreateAppFile(const std::string& appId, const std::string& appleId,
                                          const std::string& itcTeamId, const std::string& teamId,
                                          const std::filesystem::path& path,
                                          const std::string& templateFilePath) {
    Write(templateFilePath, path,
          {{"APP_ID", appId},
           {"APPLE_ID", appleId},
           {"ITC_TEAM_ID", itcTeamId},
           {"TEAM_ID", teamId}});
}

}  // namespace Pelkor::Services::DevTools::FastFile
