/*
 * Turns a deployment's YAML file into a `Settings` value. `Load` reads the file within a bound and
 * hands the text to `Parse`, which fills a default-built value through the reflected description
 * of its fields. The `OnFieldsChanged` methods hold the rules for country codes and addresses.
 * `Override` then lays the device section over detected facts, and `RequireSetting` turns an empty
 * text into an error.
 */
#include "platform/settings.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "base/data/data_reader.h"
#include "base/reflection/type_of.h"
#include "base/text/strings.h"
#include "platform/device_facts.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/yaml.h"

namespace Platform {
namespace {

/// Settings are always spelt out in full: the short forms of designer data would hide mistakes.
class SettingsReader final : public DataReader {
public:
    void Read(const DataNode& node, const Reflection::Type& type, void* address) override {
        // A section without entries leaves the object as it stands, so its defaults hold.
        if (type.As<Reflection::ClassType>() != nullptr && node.Entries().empty()) {
            return;
        }
        DataReader::Read(node, type, address);
    }
};

/// Secrets travel only over TLS, but a peer on this machine, such as a test's, may speak plain
/// http.
void RequireTls(const std::string& url, std::string_view name) {
    const std::string lowered = Strings::ToLower(url);
    const bool isSafe = url.empty() || lowered.starts_with("https://") ||
                        (lowered.starts_with("http://") && LeadsToThisMachine(url));
    if (!isSafe) {
        throw std::invalid_argument(
            fmt::format("{} must be an https address, as secrets are sent there; plain http is "
                        "for this machine alone",
                        name));
    }
}

}  // namespace

void Settings::Device::OnFieldsChanged() {
    if (!country) {
        return;
    }
    // Capitals come first, so fr becomes FR and passes, while FRA fails on its length and F1 on
    // its digit. An empty text, unlike no value, is refused.
    country = Strings::ToUpper(*country);
    const auto isLetter = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    if (country->size() != 2 || !std::ranges::all_of(*country, isLetter)) {
        throw std::invalid_argument("country must be a two-letter code, such as FR");
    }
}

void Settings::Analytics::OnFieldsChanged() const {
    RequireTls(tokenUrl, "token_url");
    RequireTls(publishUrl, "publish_url");
}

void Settings::Logs::OnFieldsChanged() const {
    RequireTls(url, "url");
}

void Settings::Backend::OnFieldsChanged() const {
    RequireTls(identitiesUrl, "identities_url");
}

Settings Settings::Load(const std::filesystem::path& file) {
    std::string yaml;
    try {
        // Without a bound, a file such as /dev/zero would be read until memory ran out.
        yaml = ReadFile(file, kLargestYaml);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_too_large) {
            throw DataError(fmt::format("{}: the settings file is larger than {} KiB",
                                        file.string(), kLargestYaml / 1024));
        }
        throw DataError(file.string() + ": the settings file cannot be read");
    }
    // Parsing stays outside the try block, so none of its errors is reported as a failure to read.
    return Parse(yaml, file.string());
}

Settings Settings::Parse(const std::string& yaml, const std::string& fileName) {
    Settings settings;
    SettingsReader().Read(ParseYaml(yaml, fileName), Reflection::TypeOf<Settings>(), &settings);
    return settings;
}

// The install mode comes from the settings even when it is only the default there, whereas an
// unset country or language lets the detected one through.
DeviceFacts Settings::Override(DeviceFacts detected) const {
    detected.install = device.install;
    detected.country = device.country ? device.country : detected.country;
    detected.language = device.language.value_or(detected.language);
    return detected;
}

// Gives back the caller's own string by reference, so the argument must outlive the use of the
// result.
const std::string& RequireSetting(const std::string& value, std::string_view name) {
    if (value.empty()) {
        throw std::runtime_error(fmt::format("The setting {} is not set", name));
    }
    return value;
}

}  // namespace Platform
