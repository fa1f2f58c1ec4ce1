#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "base/maths/color.h"

/// A smooth function through keys that never overshoots them, level before the first key and after
/// the last. Two keys make a straight line. In data: `[[0, 0], [0.3, 0.8], [1, 1]]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;

        BOOST_DESCRIBE_CLASS(Key, (), (time, value), (), ())
    };

    /// Without keys the curve gives `otherwise`.
    float Evaluate(float time, float otherwise = 0) const;

    /// Refuses keys that are out of order.
    void OnFieldsChanged() const;

    std::vector<Key> keys;

    BOOST_DESCRIBE_CLASS(Curve, (), (keys), (), ())
};

/// Colours blended along a line, white without keys. In data: `[[0, player], [1, player 0]]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        BOOST_DESCRIBE_CLASS(Key, (), (time, color), (), ())
    };

    Color Evaluate(float time) const;

    /// Refuses keys that are out of order.
    void OnFieldsChanged() const;

    std::vector<Key> keys;

    BOOST_DESCRIBE_CLASS(Gradient, (), (keys), (), ())
};
