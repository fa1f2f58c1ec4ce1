/*
 * Keeps radial images in line with a shield, one component by its angle and the other by its
 * immunity.
 */
#include "game/enemies/melee_attack_graphics.h"

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/enemies/shield.h"

namespace Trelvane {

void MeleeAttackGraphicRange::Update() {
    if (_meleeAttack && _closeAttackRangeImg) {
        ShowCone(*_closeAttackRangeImg, _meleeAttack->CurrentAngle(), Shield::RANGE_ANGLE);
    }
}

void MeleeAttackGraphicStatus::Update() {
    if (_meleeAttack) {
        _closeAttackRangeImg->color = _attackZoneColors[_meleeAttack->Immunity() ? 1 : 0];
    }
}

void ShowCone(Engine::Image& image, float centerAngle, float halfAngle) {
    // Half an angle of 45 fills 90 of 360 degrees, or 0.25. Around a centre of 90 the fill begins
    // at 45.
    image.fillAmount = halfAngle / 180;
    image.GetTransform().SetRotation(Math::RotationAboutZ(centerAngle - halfAngle));
}

}  // namespace Trelvane
