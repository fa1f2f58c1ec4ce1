#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Pelkor::Services::ExternalServices::Analytics {

/// One A/B test, as a designer defines it.
struct ABTestingConfig {
    struct Group {
        Group() = default;
        Group(int position, int weight) : groupName(GetGroupKey(position)), probability(weight) {}

        /// The usual name at a position: "A" to "Z", then "OTHER".
        static std::string GetGroupKey(int position) {
            return position > 'Z' - 'A'
                       ? "OTHER"
                       : std::string(1, static_cast<char>('A' + std::max(position, 0)));
        }

        std::string groupName;
        int probability = 0;  ///< a weight; a group with none, or less, is never drawn

        BOOST_DESCRIBE_CLASS(Group, (), (groupName, probability), (), ())
    };

    struct FinishedConfig {
        bool isABTestFinished = false;
        int indexKeepedGroup = 0;      ///< the group that everybody then gets, counted from 1
        bool keepTheirGroups = false;  ///< instead: players keep their group, and none is given out

        BOOST_DESCRIBE_CLASS(FinishedConfig, (),
                             (isABTestFinished, indexKeepedGroup, keepTheirGroups), (), ())
    };

    std::string ABTestName;
    std::vector<Group> groups;
    bool forceGroupToOldUser = false;  ///< no draw for players who are past their first session
    int indexOldUserGroup = 0;         ///< their group, counted from 1
    FinishedConfig finishedConfig;

    BOOST_DESCRIBE_CLASS(ABTestingConfig, (),
                         (ABTestName, groups, forceGroupToOldUser, indexOldUserGroup,
                          finishedConfig),
                         (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
