#pragma once

#include <string_view>

#include "engine/render/design_lines.h"
#include "engine/scene/transform.h"

namespace Trelvane {

/// Sends the aim, and so the dash, on towards its target. Its collider is on its own object.
class Bumper final : public Engine::Component, public Engine::DesignAid {
public:
    static constexpr std::string_view TAG = "Bumper";

    Vec3 GetTargetPosition() const { return _targetPoint->Position(); }

private:
    void DrawDesignLines(Engine::DesignLines& lines) override;

    Ref<Engine::Transform> _baseGraphic;  ///< the part that the designer points at the target
    Ref<Engine::Transform> _targetPoint;

    BOOST_DESCRIBE_CLASS(Bumper, (Component), (), (), (_baseGraphic, _targetPoint))
};

}  // namespace Trelvane
