// quillfen-lanes: writes the release automation's scripts for the selected application.

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "core/register_types.h"
#include "core/settings/application_controller.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "services/buildtools/fastlane_file_generator.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// What the command line fills in. An option that is not given leaves its member as it is here, so
// these initialisers are the defaults.
struct Request {
    std::string settingsFile;
    std::string folder = "fastlane";
    std::string matchBranch = "main";
    std::string appleId;
    std::string itcTeamId;
    std::string teamId;
};

void WriteLanes(const Request& request) {
    using Pelkor::Services::DevTools::FastFile::FastlaneFileGenerator;
    // Never named again, but kept alive through the lookup and both writes below. Its key-value
    // store is in memory.
    const Engine::Runtime runtime({
        .clock = std::make_shared<Platform::SystemClock>(),
        .store = Platform::KeyValueStore::InMemory(),
        .device = Platform::DetectDevice(),
        .settings = request.settingsFile.empty() ? Platform::Settings()
                                                 : Platform::Settings::Load(request.settingsFile),
        .assetsFolder = Platform::AssetsFolder(),
        .modules = {Core::RegisterTypes},
    });
    const auto app = Pelkor::Services::Tessary::ApplicationController::GetSelectedApplication();
    // Checked before either file is written. The exception ends in the handler of `main`, which
    // returns `kFailed`.
    if (!app) {
        throw std::runtime_error("No application is selected");
    }
    // Made a path so that `/` joins the file names: the default folder gives `fastlane/Fastfile`
    // and `fastlane/Appfile`.
    const std::filesystem::path folder = request.folder;
    FastlaneFileGenerator::CreateFastFile(*app, request.matchBranch, folder / "Fastfile",
                                          "Lanes/Fastfile");
    FastlaneFileGenerator::CreateAppFile(app->StoreConfig.iOSBundleId, request.appleId,
                                         request.itcTeamId, request.teamId, folder / "Appfile",
                                         "Lanes/Appfile");
}

}  // namespace

// The try block is the whole function, so a `std::exception` from the parser's set-up or from
// `WriteLanes` is logged and becomes exit code 1.
int main(int argc, char** argv) try {
    Request request;
    CLI::App parser("Writes the Fastfile and the Appfile of the release lanes.", "quillfen-lanes");
    // Options are bound to the members of `request` by reference, so it is declared before the
    // parser and outlives it.
    parser.add_option("--settings", request.settingsFile, "A YAML file with the `lanes` settings");
    parser.add_option("--output", request.folder, "The folder to write into")
        ->capture_default_str();
    parser.add_option("--match-branch", request.matchBranch, "The branch of the certificate store")
        ->capture_default_str();
    parser.add_option("--apple-id", request.appleId, "The developer account's address");
    parser.add_option("--itc-team-id", request.itcTeamId, "The team in the store's console");
    parser.add_option("--team-id", request.teamId, "The team in the developer portal");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for `--help` as well. `exit` prints the help or the error and returns 0 for
        // help, so help ends with 0 and a real mistake with 2, whichever code CLI11 has for it.
        return parser.exit(error) == 0 ? 0 : kBadUsage;
    }
    WriteLanes(request);
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return kFailed;
}
