#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/animation/property.h"

namespace Engine {

/// One property's values over time, level before the first key and after the last.
class Track {
public:
    /// Reads `Path.property: {0: a, 0.2 overshoot: b}`, where a key may name the easing that leads
    /// to it, or `Path.property: a` for a value that is held.
    Track(const DataNode& entry, Easing usualEasing);

    const PropertyPath& Path() const { return _path; }
    float EndTime() const { return _keys.back().time; }

    /// Overwrites the value, or the one axis of it that the track keys.
    void Sample(float time, Vec4& value) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Easing easing;
    };

    Key ReadKey(const DataNode& entry, Easing usualEasing) const;
    Vec4 ValueAt(float time) const;

    PropertyPath _path;
    std::vector<Key> _keys;
};

}  // namespace Engine
