/*
 * Binds clips to one object's hierarchy and carries poses to it. A pose has one value for each
 * entry of _properties, in that order, and the clips share these entries. RestPose has to be
 * called before the first Apply, since it reads the object as it stands. Sample, Mix and
 * CollectCalls do not touch the object.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "base/reflection/type_of.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"

namespace Engine {

Rig::Rig(SceneObject& root, std::span<const std::shared_ptr<AnimationClip>> clips) {
    for (const std::shared_ptr<AnimationClip>& clip : clips) {
        BoundClip& bound = _clips.emplace_back(BoundClip{.clip = clip});
        BindTracks(root, bound);
        BindEvents(root, bound);
    }
    // The entries start without a value, so the first Apply writes every property.
    _applied.resize(_properties.size());
}

const Pose& Rig::RestPose() {
    while (_rest.size() < _properties.size()) {
        _rest.push_back(_properties[_rest.size()].Read());
    }
    return _rest;
}

void Rig::Sample(std::size_t clip, double plays, Pose& pose) const {
    // At 2.25 plays a looping clip is a quarter through, and another one stays at its end.
    const double share = Clip(clip).Loops() ? plays - std::floor(plays) : std::min(plays, 1.0);
    const float time = static_cast<float>(share) * Clip(clip).Length();
    for (const auto& [track, property] : _clips[clip].tracks) {
        track->Sample(time, pose[property]);
    }
}

void Rig::Mix(Pose& pose, const Pose& towards, float ratio) const {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        pose[i] = _properties[i].Mix(pose[i], towards[i], ratio);
    }
}

void Rig::CollectCalls(std::size_t clip, std::optional<double> after, double upTo,
                       std::vector<MethodCall>& calls) const {
    const int lastRound = Clip(clip).Loops() ? static_cast<int>(upTo) : 0;
    // For a loop going from 0.9 to 1.2 plays, an event at 0.1 falls due in round 1, as 1.1. The
    // lower end is left out, as the step before covered it, unless there is no value for it.
    for (auto round = static_cast<int>(after.value_or(0)); round <= lastRound; ++round) {
        for (const auto& [plays, call] : _clips[clip].events) {
            if ((!after || round + plays > *after) && round + plays <= upTo) {
                calls.push_back(call);
            }
        }
    }
}

void Rig::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        // Only changed numbers are written, so a value set by other code stays until the pose
        // changes or ForgetApplied is called.
        if (std::exchange(_applied[i], pose[i]) != pose[i]) {
            _properties[i].Write(pose[i]);
        }
    }
}

void Rig::ForgetApplied() {
    std::ranges::fill(_applied, std::optional<Vec4>());
}

void Rig::BindTracks(SceneObject& root, BoundClip& bound) {
    for (const Track& track : bound.clip->Tracks()) {
        if (const std::optional<Property> property = track.Path().Resolve(root)) {
            const auto known = std::ranges::find(_properties, *property);
            // For a new property the index is the current size, which is where it is appended
            // next.
            bound.tracks.push_back({&track, static_cast<std::size_t>(known - _properties.begin())});
            if (known == _properties.end()) {
                _properties.push_back(*property);
            }
        }
    }
}

void Rig::BindEvents(SceneObject& root, BoundClip& bound) {
    const double length = bound.clip->Length();
    for (const auto& [time, calls] : bound.clip->Events()) {
        for (const DataNode& written : calls.IsList() ? calls.Items() : std::vector{calls}) {
            // An event at 0.5 seconds of a 2 second clip is stored as 0.25 plays.
            BoundEvent& event =
                bound.events.emplace_back(BoundEvent{length > 0 ? time / length : 0});
            ObjectReader(Assets::Library(), root, root)
                .Read(written, Reflection::TypeOf<MethodCall>(), &event.call);
        }
    }
    // CollectCalls keeps this order, and events at the same time stay as they were written.
    std::ranges::stable_sort(bound.events, {}, &BoundEvent::plays);
}

}  // namespace Engine
