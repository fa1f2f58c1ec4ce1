/*
 * Eases the wheel's angle from 0 towards the thrown target, a step each frame in unscaled time,
 * until the duration has passed.
 */
#include "game/flow/wheel_rotator.h"

#include "base/maths/interpolation.h"
#include "engine/scene/transform.h"
#include "engine/time.h"

namespace Trelvane::Ui {

void WheelRotator::Throw(int index) {
    constexpr int kQuarter = 90;
    // With the default base of 2160, six full turns, index 3 gives 2160 + 270 = 2430.
    _alphaTarget = _baseTargetAngle + kQuarter * index;
    _t = 0;
    _throwed = true;
}

void WheelRotator::Update() {
    if (!_throwed) {
        return;
    }
    const float ratio = _duration > 0 ? _t / _duration : 1;
    GetTransform().SetLocalRotation(
        Math::RotationAboutZ(Math::SmoothStep(0, static_cast<float>(_alphaTarget), ratio)));
    _t += Engine::Time::UnscaledDelta();
    _throwed = _t <= _duration;
}

}  // namespace Trelvane::Ui
