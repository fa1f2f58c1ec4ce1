#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Pelkor::Tools::UI {

/// Locks the button on its object from a click until the next rewarded ad is ready.
class RewardedButtonLock : public Engine::Component {
    void OnCreate() override;
    void OnDestroy() override;
    void FollowReadiness() const;

    Ref<Engine::Button> _button;
    Subscription _started = Subscription::None;
    Subscription _loaded = Subscription::None;

    BOOST_DESCRIBE_CLASS(RewardedButtonLock, (Component), (), (), ())
};

}  // namespace Pelkor::Tools::UI
