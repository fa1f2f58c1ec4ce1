#pragma once

#include <boost/describe/enum.hpp>

namespace Pelkor::Services::UI::LogConsole {

enum class LogType { Log, Warning, Error };

/// Where a line comes from; its name in lower case is the line's tag. The value 6 is reserved.
enum class LogSource {
    ABTesting,
    Ads,
    Analytics,
    ChestRoom,
    CrossPromotion,
    GDPR,
    Notifications = 7,
    PatternManager,
    PopupsManager,
    Sequence,
    Vantle,
    Shop,
    Web
};
BOOST_DESCRIBE_ENUM(LogSource, ABTesting, Ads, Analytics, ChestRoom, CrossPromotion, GDPR,
                    Notifications, PatternManager, PopupsManager, Sequence, Vantle, Shop, Web)

}  // namespace Pelkor::Services::UI::LogConsole
