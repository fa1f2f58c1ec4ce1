#pragma once

#include <string>
#include <vector>

namespace Pelkor::Services::ExternalServices::PelkorerChecker {

class IsPelkorerSettings;

/// Every source below `Store` counts as staff.
enum class InstallSource { Editor = -1, Debug = 0, Test = 1, Store = 2, Unknown = 9999 };

/// Tells the maker's staff from players: staff see the console, and their logs are uploaded.
class PelkorerChecker {
public:
    /// True for a test-channel application, an install that is not from a store, or a staff
    /// account.
    static bool IsPelkorer(const std::string& playerId = "");

    static InstallSource GetInstallSource();
    static InstallSource GetSourceFromPlatform();
    static bool IsEnforcedOnAndroid();
    static IsPelkorerSettings& Settings();

    /// The setting `staff.accounts`.
    static const std::vector<std::string>& PelkorerGameAccounts();

    /// The hook after the first scene: shows a warning in a build that makes everyone staff.
    static void OnGameStartStatic();
};

}  // namespace Pelkor::Services::ExternalServices::PelkorerChecker
