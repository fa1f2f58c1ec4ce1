/*
 * Moves the object by damping from one random point to the next, then back to the place recorded
 * at creation. The moves share one velocity, so each starts with the speed the last one left.
 */
#include "game/camera/screen_shaker.h"

#include "base/maths/interpolation.h"
#include "base/maths/random.h"
#include "engine/scene/transform.h"
#include "engine/time.h"

namespace Trelvane::Camera {
namespace {

constexpr float kArrivalDistance = 0.01F;  ///< world units

}  // namespace

void ScreenShaker::Shake(float strength, float smoothTime) {
    // Ends a running shake first, or two routines would drive the same position and velocity.
    Stop();
    StartRoutine(ShakeRoutine(strength, smoothTime));
}

void ScreenShaker::Stop() {
    GetTransform().SetLocalPosition(_initialPosition);
    StopAllRoutines();
}

void ScreenShaker::OnCreate() {
    _initialPosition = GetTransform().LocalPosition();
}

Routine ScreenShaker::ShakeRoutine(float strength, float smoothTime) {
    // With a duration of 0.05 and frames of 0.02, moves start at 0, 0.02 and 0.04, so there are
    // three however long each takes.
    for (float elapsed = 0; elapsed < _shakeDuration; elapsed += Engine::Time::Delta()) {
        co_await Approach(Random::Shared().OnUnitSphere() * strength, smoothTime);
    }
    co_await Approach(_initialPosition, smoothTime);
    // The approach ends within the arrival distance, so the rest is closed here.
    GetTransform().SetLocalPosition(_initialPosition);
}

Routine ScreenShaker::Approach(Vec3 target, float smoothTime) {
    Engine::Transform& transform = GetTransform();
    do {
        transform.SetLocalPosition(Math::SmoothDamp(transform.LocalPosition(), target, _velocity,
                                                    smoothTime, Engine::Time::Delta()));
        co_await NextFrame();
    } while (glm::distance(transform.LocalPosition(), target) > kArrivalDistance);
}

}  // namespace Trelvane::Camera
