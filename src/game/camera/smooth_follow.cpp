/*
 * Late in each frame, places the marker from the player and the targets, then damps the rig
 * towards the followed point and limits how far it may trail above it. The marker goes first
 * because the followed point may be the marker itself, and the rig would otherwise chase last
 * frame's position.
 */
#include "game/camera/smooth_follow.h"

#include <algorithm>
#include <optional>

#include "base/maths/interpolation.h"
#include "engine/time.h"

namespace Trelvane::Camera {

void SmoothFollow::AddTargets(const Transforms& targets) {
    // Repeats are kept, and a target listed twice pulls twice.
    _barycenteredTargets.insert(_barycenteredTargets.end(), targets.begin(), targets.end());
}

void SmoothFollow::LateUpdate() {
    if (!_followed) {
        return;
    }
    // Drops empty handles before the weighted point reads their positions.
    std::erase_if(_barycenteredTargets, std::logical_not());
    _BARYYY->SetPosition(WeightedPoint());
    const Vec3 goal(Vec2(_followed->Position()) * Vec2(_sidewaysShare, 1), Position().z);
    SetPosition(Math::SmoothDamp(Position(), goal, _currentVelocity,
                                 _targeting ? _targetingSmoothTime : _fightingSmoothTime,
                                 Engine::Time::UnscaledDelta()));
    KeepWithinReachOf(goal);
}

void SmoothFollow::KeepWithinReachOf(Vec3 goal) {
    // With a goal at 10 and a limit of 3, the rig is held at 13 or lower.
    if (!_furthestBelow || Position().y <= goal.y + *_furthestBelow) {
        return;
    }
    // Held at the limit, the rig eases in from rest once the followed point stops.
    SetPosition({Position().x, goal.y + *_furthestBelow, Position().z});
    _currentVelocity.y = 0;
}

Vec3 SmoothFollow::WeightedPoint() const {
    // Each one pulls the point half way to itself, so the player, who also comes last, weighs most.
    std::optional<Vec3> point;
    const auto pullTowards = [&](const Ref<Engine::Transform>& target) {
        point = (point.value_or(target->Position()) + target->Position()) / 2.0F;
    };
    if (!_followedTransforms.empty()) {
        pullTowards(_followedTransforms.front());
    }
    std::ranges::for_each(_barycenteredTargets, pullTowards);
    if (!_followedTransforms.empty()) {
        // With the player at 0 and one target at 8, the point goes 0, 4, then back to 2.
        pullTowards(_followedTransforms.front());
        if (_furthestAhead) {
            point->y =
                std::min(point->y, _followedTransforms.front()->Position().y + *_furthestAhead);
        }
    }
    return point.value_or(_followed->Position());
}

}  // namespace Trelvane::Camera
