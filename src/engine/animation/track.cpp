/*
 * Reads a track's keys and works out its value at a time. The constructor leaves at least one key,
 * in rising order of time, which `EndTime` and the binary search in `ValueAt` both rely on.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "base/text/strings.h"

namespace Engine {

Track::Track(const DataNode& entry, Easing usualEasing) : _path(entry) {
    if (!entry.IsMap()) {
        _keys.push_back({0, _path.ReadValue(entry), usualEasing});
        return;
    }
    for (const DataNode& key : entry.Entries()) {
        _keys.push_back(ReadKey(key, usualEasing));
    }
    if (_keys.empty()) {
        entry.Fail("a track needs a key");
    }
}

void Track::Sample(float time, Vec4& value) const {
    if (const std::optional<int> axis = _path.Axis()) {
        value[*axis] = ValueAt(time).x;
    } else {
        value = ValueAt(time);
    }
}

Track::Key Track::ReadKey(const DataNode& entry, Easing usualEasing) const {
    const std::vector<std::string> words = Strings::Split(entry.Key(), ' ');
    const std::optional<float> time = Strings::ToNumber<float>(words[0]);
    // Put as a negation so that a NaN is refused too.
    if (!time || !(*time >= 0) || words.size() > 2) {
        entry.Fail("expected a time in seconds, and perhaps an easing");
    }
    if (!_keys.empty() && *time <= EndTime()) {
        entry.Fail("the keys are out of order");
    }
    // A switch steps even if its key names another easing.
    const Easing easing = _path.IsSwitch()    ? EasingNamed("step", entry)
                          : words.size() == 2 ? EasingNamed(words[1], entry)
                                              : usualEasing;
    return {*time, _path.ReadValue(entry), easing};
}

Vec4 Track::ValueAt(float time) const {
    // Finds the first key later than the time. With keys at 0 and 0.2, a time of 0.05 lies a
    // quarter of the way, and the later key's easing bends that ratio.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.value;
    }
    const float ratio = next->easing((time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * ratio;
}

}  // namespace Engine
