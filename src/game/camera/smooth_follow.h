#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"

namespace Trelvane::Camera {

/// Keeps the camera rig over a point, at its own pace whatever the time scale. It also moves a
/// marker to a weighted point between the player and the aim's targets, which is the usual thing
/// to follow.
class SmoothFollow final : public Engine::Component {
public:
    using Transforms = std::vector<Ref<Engine::Transform>>;

    void AddTargets(const Transforms& targets);
    void Clear() { _barycenteredTargets.clear(); }

    /// Whether the player is aiming, which picks the smooth time.
    void SetTargetingType(bool targeting) { _targeting = targeting; }

private:
    void LateUpdate() override;
    Vec3 WeightedPoint() const;
    void KeepWithinReachOf(Vec3 goal);

    Ref<Engine::Transform> _followed;
    float _sidewaysShare = 1;        ///< of the followed x; less keeps both side walls in view
    float _targetingSmoothTime = 0;  ///< seconds
    float _fightingSmoothTime = 0;   ///< seconds
    Transforms _followedTransforms;  ///< the first is the player
    Ref<Engine::Transform> _BARYYY;  ///< the marker
    /// World units up the level that the marker may run ahead of the player, so that a long aim
    /// does not push the player off the screen; no limit when unset.
    std::optional<float> _furthestAhead;
    /// World units up the level that the rig may trail above the followed point, so that after a
    /// long dash back down the player does not stand at the foot of the screen until the rig
    /// catches up; no limit when unset.
    std::optional<float> _furthestBelow;

    Transforms _barycenteredTargets;
    Vec3 _currentVelocity{0};
    bool _targeting = false;

    BOOST_DESCRIBE_CLASS(SmoothFollow, (Component), (), (),
                         (_followed, _sidewaysShare, _targetingSmoothTime, _fightingSmoothTime,
                          _followedTransforms, _BARYYY, _furthestAhead, _furthestBelow))
};

}  // namespace Trelvane::Camera
