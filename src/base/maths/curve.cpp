/*
 * Evaluates curves and gradients between keys placed in time. Both look up the surrounding keys
 * with `SpanAt`; a curve then bends through them by their slopes, while a gradient blends
 * straight. The search and the divisions need strictly rising times, which `OnFieldsChanged`
 * checks and `Evaluate` takes for granted.
 */
#include "base/maths/curve.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// The two keys around a time, and how far the time lies between them. Beyond either end both are
/// the key at that end.
struct Span {
    std::size_t from;
    std::size_t to;
    float ratio;
};

// Needs at least one key. With times 0, 0.3 and 1, time 0.3 gives keys 1 and 2 at ratio 0, and
// time 1 gives the last key twice.
template <class Key>
Span SpanAt(const std::vector<Key>& keys, float time) {
    const auto next = static_cast<std::size_t>(
        std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (next == 0 || next == keys.size()) {
        const std::size_t end = next == 0 ? 0 : next - 1;
        return {end, end, 0};
    }
    return {next - 1, next, (time - keys[next - 1].time) / (keys[next].time - keys[next - 1].time)};
}

template <class Key>
void RequireRisingTimes(const std::vector<Key>& keys) {
    // Equal times are refused too, as they would make a span of zero length to divide by.
    if (std::ranges::adjacent_find(keys, std::greater_equal(), &Key::time) != keys.end()) {
        throw std::invalid_argument("each key must come later than the one before it");
    }
}

/// The harmonic mean of the slopes on either side, which keeps the curve within its keys.
float SlopeAt(const std::vector<Curve::Key>& keys, std::size_t index) {
    const auto slopeAfter = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // At either end both slopes are those of the only neighbouring span, and their mean is that
    // slope. Needs two keys or more.
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, keys.size() - 2));
    // Slopes 1 and 3 give 1.5. A peak, a dip or a level side gives 0, so the curve is flat there.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time, float otherwise) const {
    if (keys.empty()) {
        return otherwise;
    }
    const auto [from, to, t] = SpanAt(keys, time);
    if (from == to) {
        return keys[from].value;
    }
    const float duration = keys[to].time - keys[from].time;
    // The slope part of a cubic Hermite curve, scaled by the duration because slopes are per unit
    // of time. On a straight line rising by 1, a quarter of the way gives 0.15625 from the blend
    // and 0.09375 from the bend: 0.25.
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(keys, from) - t * SlopeAt(keys, to));
    return glm::mix(keys[from].value, keys[to].value, t * t * (3 - 2 * t)) + bend * duration;
}

void Curve::OnFieldsChanged() const {
    RequireRisingTimes(keys);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return {};
    }
    const auto [from, to, ratio] = SpanAt(keys, time);
    return Math::Lerp(keys[from].color, keys[to].color, ratio);
}

void Gradient::OnFieldsChanged() const {
    RequireRisingTimes(keys);
}
