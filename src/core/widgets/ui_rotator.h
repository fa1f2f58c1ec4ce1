#pragma once

#include "engine/scene/transform.h"
#include "engine/time.h"

namespace Pelkor::Tools::UI {

/// Spins its object.
class UIRotator final : public Engine::Component {
public:
    Vec3 rotationSpeed{0, 0, 180};  ///< degrees a game second about each axis

private:
    void OnCreate() override { _t = GetTransform(); }
    void Update() override {
        _t->SetRotation(
            Math::FromEuler(Math::ToEuler(_t->Rotation()) + rotationSpeed * Engine::Time::Delta()));
    }

    Ref<Engine::Transform> _t;

    BOOST_DESCRIBE_CLASS(UIRotator, (Component), (rotationSpeed), (), ())
};

}  // namespace Pelkor::Tools::UI
