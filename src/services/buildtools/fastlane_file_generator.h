#pragma once

#include <filesystem>
#include <string>

namespace Pelkor::Services::Tessary {
class Application;
}

namespace Pelkor::Services::DevTools::FastFile {

/// Writes the two scripts of the release automation on the build machine, from packaged templates
/// whose placeholders all stand inside double quotes. Only their owner can read the files, and no
/// password is logged. Both throw when the template is missing or the file cannot be written.
class FastlaneFileGenerator {
public:
    /// The passwords are the `lanes` settings, else QUILLFEN_STORE_PASSWORD and
    /// QUILLFEN_KEY_STORE_PASSWORD in the environment; it throws when one that it needs is unset.
    static void CreateFastFile(const Tessary::Application& app, const std::string& matchBranch,
                               const std::filesystem::path& fastFilePath,
                               const std::string& templateFilePath);

    static void CreateAppFile(const std::string& appId, const std::string& appleId,
                              const std::string& itcTeamId, const std::string& teamId,
                              const std::filesystem::path& path,
                              const std::string& templateFilePath);
};

}  // namespace Pelkor::Services::DevTools::FastFile
