#pragma once

#include <optional>

#include <boost/describe/enum.hpp>

#include "analytics/center/event_parameters_keys.h"

namespace Pelkor::Services::ExternalServices::Analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };
BOOST_DESCRIBE_ENUM(COMPLETION_STATUS, FAIL, COMPLETE)

/// The events of a level's start and end. A start counts as an attempt until its level has been
/// cleared, and as a retry from then on; the counts are stored at each end.
///
/// A custom parameter never replaces one of the event's own.
class HyperCasualGameEvents {
public:
    static constexpr const char* CACHE_KEY = "HC_GAME_EVENTS_CACHEKEY";

    static void StartGame(const std::string& mode, int level,
                          const std::optional<std::string>& skin = {},
                          const EventParameters& custom = {});

    /// Ends the level that was started last. The completion is a percentage.
    static void EndGame(COMPLETION_STATUS status, float score,
                        const std::optional<std::string>& deathItem, int completion,
                        const EventParameters& custom = {});
    static void EndGameSuccess(float score, const EventParameters& custom = {});
    static void EndGameFailed(const std::string& deathItem, int completion,
                              const EventParameters& custom = {});
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
