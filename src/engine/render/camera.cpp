/*
 * Keeps enabled cameras in a roster and turns a camera's fields into the View to draw from.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/context.h"
#include "engine/render/render_target.h"
#include "engine/scene/roster.h"
#include "engine/scene/transform.h"
#include "engine/screen.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    State<Roster<Camera>>().ForEach([&](Camera& camera) {
        // The first camera in the roster that draws to no target wins; without one, the result is
        // null.
        if (main == nullptr && !camera.target) {
            main = &camera;
        }
    });
    return main;
}

void Camera::OnFieldsChanged() {
    if (fieldOfView <= 0 || fieldOfView >= 180) {
        throw std::invalid_argument("fieldOfView must be between 0 and 180 degrees");
    }
    if (nearClip <= 0 || farClip <= nearClip) {
        throw std::invalid_argument("nearClip must be above 0, and farClip beyond it");
    }
    // Without names the default mask stands; with them it starts from no bits and gains one layer
    // at a time.
    _cullingMask = layers.empty() ? LayerMask() : LayerMask{0};
    for (const std::string& name : layers) {
        _cullingMask.bits |= LayerMask::Only(LayerNamed(name)).bits;
    }
}

View Camera::GetView() const {
    const PixelSize size = target ? target->Size() : Screen::Size();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // This is the half height at distance 1. A picture narrower than designAspect gets a taller
    // view, so that the designed width still fits: an aspect of 0.8 against 1.6 doubles it. A
    // wider picture keeps the height and shows more at the sides.
    const float halfHeight =
        std::tan(glm::radians(fieldOfView) / 2) * std::max(designAspect / aspect, 1.0F);
    // The arctangent turns the widened half height back into a full angle in degrees.
    return {Position(),
            GetTransform().Rotation(),
            {glm::degrees(2 * std::atan(halfHeight)), nearClip, farClip},
            size};
}

void Camera::OnEnable() {
    State<Roster<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    State<Roster<Camera>>().Remove(*this);
    // A shop's live picture, say, is out of sight for most of the game.
    if (target) {
        target->ReleaseCanvas();
    }
}

}  // namespace Engine
