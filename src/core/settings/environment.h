#pragma once

#include <boost/describe/enum.hpp>

namespace Pelkor::Services::Tessary {

/// The back end that the kit works against.
enum class ENVIRONMENT { PRODUCTION, LOCAL };
BOOST_DESCRIBE_ENUM(ENVIRONMENT, PRODUCTION, LOCAL)

/// The platforms that a build or a publisher identity is for.
enum class PLATFORM { NONE, IOS, ANDROID, BOTH };
BOOST_DESCRIBE_ENUM(PLATFORM, NONE, IOS, ANDROID, BOTH)

}  // namespace Pelkor::Services::Tessary
