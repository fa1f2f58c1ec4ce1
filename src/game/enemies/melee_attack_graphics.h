#pragma once

#include <array>

#include "base/maths/color.h"
#include "engine/render/design_lines.h"
#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane {

/// Shows a shield's cone as a quarter of a radial image, which may lie anywhere below the enemy.
class MeleeAttackGraphicRange final : public Engine::Component, public Engine::DesignAid {
    void Update() override;
    void DrawDesignLines(Engine::DesignLines& /*lines*/) override { Update(); }

    Ref<Shield> _meleeAttack;
    Ref<Engine::Image> _closeAttackRangeImg;

    BOOST_DESCRIBE_CLASS(MeleeAttackGraphicRange, (Component), (), (),
                         (_meleeAttack, _closeAttackRangeImg))
};

/// Colours an image by a shield's immunity.
class MeleeAttackGraphicStatus final : public Engine::Component {
    void Update() override;

    Ref<Shield> _meleeAttack;
    Ref<Engine::Image> _closeAttackRangeImg;
    std::array<Color, 2> _attackZoneColors;  ///< without immunity, then with it

    BOOST_DESCRIBE_CLASS(MeleeAttackGraphicStatus, (Component), (), (),
                         (_meleeAttack, _closeAttackRangeImg, _attackZoneColors))
};

/// Makes a radial image cover `halfAngle` degrees to either side of an angle from the world's right
/// axis, however its parent is turned: the zones measure their angles in the world.
void ShowCone(Engine::Image& image, float centerAngle, float halfAngle);

}  // namespace Trelvane
