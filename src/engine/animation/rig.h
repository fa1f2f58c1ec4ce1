#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/method_call.h"

namespace Engine {

/// A value for each property of a rig.
using Pose = std::vector<Vec4>;

/// Clips bound to one hierarchy: every property that they key and every call that they make, looked
/// up once. Clips are named by their place in the list, and times by the number of plays gone by,
/// so 0.5 is half way and 2 the end of a loop's second round.
class Rig {
public:
    /// Throws a `DataError` for a track or an event that does not fit the hierarchy.
    Rig(SceneObject& root, std::span<const std::shared_ptr<AnimationClip>> clips);

    const AnimationClip& Clip(std::size_t clip) const { return *_clips[clip].clip; }

    /// What the properties were when this was first asked.
    const Pose& RestPose();

    /// Overwrites the values that the clip keys.
    void Sample(std::size_t clip, double plays, Pose& pose) const;

    /// Moves a pose part of the way towards another.
    void Mix(Pose& pose, const Pose& towards, float ratio) const;

    /// Appends the calls that are due after one time and up to another, in order. With no earlier
    /// time the clip has just begun.
    void CollectCalls(std::size_t clip, std::optional<double> after, double upTo,
                      std::vector<MethodCall>& calls) const;

    /// Writes the values that differ from the ones that it wrote last.
    void Apply(const Pose& pose);
    /// Makes the next `Apply` write every value, whatever has changed them meanwhile.
    void ForgetApplied();

private:
    struct BoundTrack {
        const Track* track;
        std::size_t property;
    };

    struct BoundEvent {
        double plays;
        MethodCall call;
    };

    struct BoundClip {
        std::shared_ptr<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
        std::vector<BoundEvent> events;
    };

    void BindTracks(SceneObject& root, BoundClip& bound);
    static void BindEvents(SceneObject& root, BoundClip& bound);

    std::vector<BoundClip> _clips;
    std::vector<Property> _properties;
    Pose _rest;
    std::vector<std::optional<Vec4>> _applied;
};

}  // namespace Engine
