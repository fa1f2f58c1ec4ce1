/*
 * Draws a line from the bumper to its target and turns the base graphic along it, once a target is
 * set.
 */
#include "game/map/bumper.h"

namespace Trelvane {
namespace {

constexpr Color kMagenta{1, 0, 1};

}  // namespace

void Bumper::DrawDesignLines(Engine::DesignLines& lines) {
    if (!_targetPoint) {
        return;
    }
    lines.Add(Position(), GetTargetPosition(), kMagenta);
    if (_baseGraphic) {
        const float angle = Math::AngleFromUp(GetTargetPosition() - Position());
        _baseGraphic->SetRotation(Math::RotationAboutZ(angle));
    }
}

}  // namespace Trelvane
