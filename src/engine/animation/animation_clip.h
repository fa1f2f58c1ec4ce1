#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "engine/animation/track.h"
#include "engine/assets/asset.h"

namespace Engine {

/// A piece of motion: keyed tracks over properties of an object and its descendants, and calls to
/// make along the way. docs/reference/animation.md describes how one is written.
class AnimationClip final : public Asset {
public:
    /// In seconds; 0 for a pose that is simply held.
    float Length() const { return _length.value_or(_lastMoment); }
    bool Loops() const { return _loop && Length() > 0; }

    const std::vector<Track>& Tracks() const { return _readTracks; }

    /// A wired call, or a list of them, for each time. They name objects, so each player reads them
    /// for itself.
    const OrderedMap<float, DataNode>& Events() const { return _events; }

    void OnFieldsChanged() override;

private:
    std::optional<float> _length;
    bool _loop = false;
    DataNode _ease;
    OrderedMap<std::string, DataNode> _tracks;
    OrderedMap<float, DataNode> _events;

    std::vector<Track> _readTracks;
    float _lastMoment = 0;

    BOOST_DESCRIBE_CLASS(AnimationClip, (Asset), (), (), (_length, _loop, _ease, _tracks, _events))
};

}  // namespace Engine
