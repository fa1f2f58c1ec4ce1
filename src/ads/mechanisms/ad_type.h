#pragma once

#include <boost/describe/enum.hpp>

namespace Pelkor::Services::Monetization::AdType {

/// Its name in lower case ends the name of every ad event. `CROSS_PROMO` has no mechanism.
BOOST_DEFINE_ENUM_CLASS(AD_TYPE, REWARDED, INTERSTITIAL, BANNER, CROSS_PROMO)

}  // namespace Pelkor::Services::Monetization::AdType
