/*
 * Keeps the switch's value apart from the knob's travel: `isOn` changes at once, while each update
 * moves the travel towards it and painting reads only the travel.
 */
#include "engine/ui/toggle.h"

#include "base/maths/interpolation.h"
#include "engine/render/draw_list.h"
#include "engine/time.h"

namespace Engine {
namespace {

constexpr float kTravelTime = 0.12F;  ///< real seconds
constexpr float kKnobSize = 0.78F;    ///< of the track's height

}  // namespace

void Toggle::SetOn(bool on) {
    // The value is already stored when listeners run, so one that sets it again to the same value
    // raises nothing.
    if (std::exchange(isOn, on) != on) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::Paint(DrawList& list, const WidgetFrame& frame) const {
    const Rect& track = frame.rect;
    const float radius = track.Size().y / 2;
    list.AddShape(track, {frame.Shade(Math::Lerp(offColor, onColor, _travel)), radius});
    const float x = Math::SmoothStep(track.min.x + radius, track.max.x - radius, _travel);
    list.AddCircle({x, track.Center().y}, radius * kKnobSize, {frame.Shade(knobColor)});
}

void Toggle::Update() {
    // Moves on from where the knob is, so a flip halfway turns it back without a jump.
    _travel = Math::Clamp01(_travel + (isOn ? 1.0F : -1.0F) * Time::UnscaledDelta() / kTravelTime);
}

}  // namespace Engine
