#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelkor::Services::Monetization {

/// Reopens the consent choices. Outside the European Union it hides its object.
class PrivacyChoicesButton : public Engine::Component {
    void OnCreate() override;
    void Open();

    std::string _location = "home";  ///< for analytics

    BOOST_DESCRIBE_CLASS(PrivacyChoicesButton, (Component), (), (), (_location, Open))
};

}  // namespace Pelkor::Services::Monetization
