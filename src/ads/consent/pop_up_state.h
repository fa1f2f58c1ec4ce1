#pragma once

#include <boost/describe/enum.hpp>

namespace Pelkor::Services::ExternalServices::GDPR {

/// The pages of the consent popup. `NONE` closes it; `ANYTHING` hides it without a close.
BOOST_DEFINE_ENUM_CLASS(STATE, FIRST_OPEN, FIRST_OPEN_SURE, CONSENT_CHOICE, SURE, SURE_SURE,
                        NOTIFICATION, NONE, ANYTHING)

}  // namespace Pelkor::Services::ExternalServices::GDPR
