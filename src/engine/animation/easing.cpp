/*
 * Holds a fixed table of easing functions and looks them up by name. They take a share from 0 to
 * 1, and the results of anticipate, overshoot and elastic may leave that range on the way.
 */
#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Makes a curve swing a tenth of the way beyond its end.
constexpr float kSwing = 1.70158F;

float In(float t) {
    return t * t * t;
}

// Negative until t reaches about 0.63, lowest near 0.42 with -0.1, and 1 at the end.
float Anticipate(float t) {
    return t * t * ((kSwing + 1) * t - kSwing);
}

// Turns a curve round: In gives 0.125 at 0.5, and its reverse 0.875.
template <Easing Forward>
float Reversed(float t) {
    return 1 - Forward(1 - t);
}

struct NamedEasing {
    std::string_view name;
    Easing easing;
};

constexpr std::array<NamedEasing, 9> kEasings{{
    {"linear", [](float t) { return t; }},
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"in", In},
    {"out", Reversed<In>},
    {"anticipate", Anticipate},
    {"overshoot", Reversed<Anticipate>},
    {"elastic", [](float t) { return 1 - In(1 - t) * std::cos(5 * kPi * t); }},
    {"bounce",
     [](float t) { return 1 - (1 - t * t) * (1 - t) * std::abs(std::cos(3.5F * kPi * t * t)); }},
    {"step", [](float /*t*/) { return 0.0F; }},
}};

}  // namespace

Easing EasingNamed(std::string_view name, const DataNode& where) {
    // Gathered on the way, so that a failure can list the names. Fail must not return, as no
    // easing is returned after it.
    std::vector<std::string_view> names;
    for (const NamedEasing& each : kEasings) {
        if (each.name == name) {
            return each.easing;
        }
        names.push_back(each.name);
    }
    where.Fail(fmt::format("\"{}\" is none of the easings {}", name, fmt::join(names, ", ")));
}

}  // namespace Engine
