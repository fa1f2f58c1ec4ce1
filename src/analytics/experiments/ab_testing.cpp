/*
 * Decides which group of an A/B test the player belongs to. GetGroup finds the test, then takes
 * the finished test's rule, the stored group or a new assignment, in that order. A new assignment
 * is stored under a key made from the test's name and reported once, so later calls return it
 * unchanged while the test runs. ValidateConfigs only logs settings that name no group where one
 * is needed.
 */
#include "analytics/experiments/ab_testing.h"

#include "analytics/center/analytics_center.h"
#include "core/collections/list_extension.h"
#include "core/logging/vantle_log.h"
#include "core/storage/data_cache.h"
#include "core/storage/user_data_infos.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

using DevTools::Cache::DataCache;
using MetaGame::UserDataInfos::UserDataInfos;
using Tools::Extensions::ListExtension;
using UI::LogConsole::LogSource;
using UI::LogConsole::VantleLog;

void Store(const ABTestingConfig& test, const std::string& group) {
    DataCache::CacheValue(ABTesting::GetABDataCacheKey(test.ABTestName), group);
}

std::optional<std::string> StoredGroup(const ABTestingConfig& test) {
    const std::string stored = ABTesting::GetABGroupDataCache(test.ABTestName);
    return stored.empty() ? std::nullopt : std::optional(stored);
}

std::optional<std::string> GroupOfFinishedTest(const ABTestingConfig& test) {
    // Comes before the kept index, so that index has no effect here. A player who never got a
    // group stays without one.
    if (test.finishedConfig.keepTheirGroups) {
        return StoredGroup(test);
    }
    if (test.finishedConfig.indexKeepedGroup < 1) {
        return std::nullopt;
    }
    // The setting counts from 1, so 2 picks groups[1], and 0 or less has already been taken as no
    // choice.
    const int index = test.finishedConfig.indexKeepedGroup - 1;
    if (!ListExtension::IsInRange(test.groups, index)) {
        VantleLog::LogWarning(
            fmt::format("Group index {} does not exist in AB testing {}", index, test.ABTestName));
        return std::nullopt;
    }
    // Replaces whatever group the player had, so that GetABGroupDataCache agrees with the returned
    // one.
    Store(test, test.groups[index].groupName);
    return test.groups[index].groupName;
}

std::optional<std::string> GroupOfOldUsers(const ABTestingConfig& test) {
    if (test.indexOldUserGroup < 1) {
        return std::nullopt;
    }
    const int index = test.indexOldUserGroup - 1;
    if (!ListExtension::IsInRange(test.groups, index)) {
        throw std::runtime_error(
            fmt::format("Group index {} does not exist in AB test {}", index, test.ABTestName));
    }
    return test.groups[index].groupName;
}

std::string DrawGroup(const ABTestingConfig& test) {
    std::vector<std::string_view> lots;
    for (const ABTestingConfig::Group& group : test.groups) {
        // Puts a name in once per unit of weight: weights 3 and 1 give four lots and chances of
        // 75% and 25%, so weights need not add up to 100. A negative weight is raised to 0,
        // because as an unsigned insert count it would be huge.
        lots.insert(lots.end(), std::max(group.probability, 0), group.groupName);
    }
    if (lots.empty()) {
        throw std::runtime_error("You need to add groups in your AB test : " + test.ABTestName);
    }
    return std::string(ListExtension::RandomElement(lots));
}

std::optional<std::string> AssignGroup(const ABTestingConfig& test, bool isFirstSession) {
    std::optional<std::string> choice =
        test.forceGroupToOldUser && !isFirstSession ? GroupOfOldUsers(test) : DrawGroup(test);
    // Empty only for a player past the first session when the test sets no group for them. Nothing
    // is stored then, so the next call tries again.
    if (choice) {
        Store(test, *choice);
        AnalyticsCenter::SendGamePlayEvent(fmt::format("ab {} {}", test.ABTestName, *choice));
    } else {
        VantleLog::Log("Check if the probability are well informed for AB test " + test.ABTestName);
    }
    return choice;
}

}  // namespace

std::optional<std::string> ABTesting::GetGroup(const std::string& testName) const {
    const ABTestingConfig* test = FindTest(testName);
    if (test == nullptr) {
        VantleLog::Log(LogSource::ABTesting, "No AB test with name : " + testName);
        return std::nullopt;
    }
    // Asked whatever follows, since asking is what makes the next session a later one.
    const bool isFirstSession = UserDataInfos::Instance().IsFirstSession();
    if (test->finishedConfig.isABTestFinished) {
        return GroupOfFinishedTest(*test);
    }
    // A stored group wins over a draw, so changed weights affect only players without one.
    const std::optional<std::string> stored = StoredGroup(*test);
    return stored ? stored : AssignGroup(*test, isFirstSession);
}

std::optional<ABTestingConfig::Group> ABTesting::SetMyGroup(const std::string& testName,
                                                            const std::string& groupName) const {
    const ABTestingConfig* test = FindTest(testName);
    if (test == nullptr) {
        return std::nullopt;
    }
    const auto group =
        std::ranges::find(test->groups, groupName, &ABTestingConfig::Group::groupName);
    if (group == test->groups.end()) {
        return std::nullopt;
    }
    // Reached only when the test and the group both exist. While the test runs, GetGroup then
    // returns this group instead of drawing.
    Store(*test, groupName);
    return *group;
}

std::string ABTesting::GetABDataCacheKey(const std::string& testName) {
    return "AB_GROUP_" + testName;
}

std::string ABTesting::GetABGroupDataCache(const std::string& testName) {
    return DataCache::GetValue(GetABDataCacheKey(testName), "").Value();
}

void ABTesting::ValidateConfigs() const {
    for (const ABTestingConfig& test : ABTestingConfigs) {
        if (test.forceGroupToOldUser && test.indexOldUserGroup < 1) {
            Log::Error("[ABTesting] You need to select a group for the old users for AB test : {}",
                       test.ABTestName);
        }
        const ABTestingConfig::FinishedConfig& end = test.finishedConfig;
        if (end.isABTestFinished && !end.keepTheirGroups && end.indexKeepedGroup < 1) {
            Log::Error(
                "[ABTesting] You need to select an option when AB Test is finished, for ab test : "
                "{}",
                test.ABTestName);
        }
    }
}

const ABTestingConfig* ABTesting::FindTest(const std::string& testName) const {
    const auto test = std::ranges::find(ABTestingConfigs, testName, &ABTestingConfig::ABTestName);
    // Points into ABTestingConfigs, so it holds only until that vector changes. With duplicate
    // names the first test is found.
    return test != ABTestingConfigs.end() ? &*test : nullptr;
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
