/*
 * Turns a clip's written fields into playable tracks and finds its last moment, rebuilding both
 * from scratch on each change.
 */
#include "engine/animation/animation_clip.h"

namespace Engine {

void AnimationClip::OnFieldsChanged() {
    const Easing usualEasing = EasingNamed(_ease.IsNull() ? "smooth" : _ease.Text(), _ease);
    _readTracks.clear();
    _lastMoment = 0;
    for (const auto& [path, keys] : _tracks) {
        _lastMoment = std::max(_lastMoment, _readTracks.emplace_back(keys, usualEasing).EndTime());
    }
    for (const auto& [time, calls] : _events) {
        // Raised before the check, so without a written length a late event extends the clip
        // instead of failing.
        _lastMoment = std::max(_lastMoment, time);
        if (time < 0 || time > Length()) {
            calls.Fail("the event lies outside the clip");
        }
    }
    if (Length() < 0) {
        throw std::invalid_argument("a clip's length cannot be negative");
    }
}

}  // namespace Engine
