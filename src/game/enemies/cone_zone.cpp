/*
 * Tests points against a cone that follows its object's rotation, and turns that object back and
 * forth when it is set to sweep. The facing is read from the transform, so a sweep moves the
 * tested zone as well.
 */
#include "game/enemies/cone_zone.h"

#include "engine/scene/scene_object.h"
#include "engine/time.h"

namespace Trelvane {
namespace {

/// In degrees: keeps a point on the edge inside, however its angle is rounded.
constexpr float kEdgeTolerance = 0.001F;

}  // namespace

Vec3 ConeZone::Direction() const {
    return GetTransform().Up();
}

bool ConeZone::IsInDistance(Vec3 point) const {
    return glm::distance(Position(), point) < _meleeAttackRangeLength;
}

bool ConeZone::IsInRange(Vec3 point) const {
    return IsInDistance(point) &&
           Math::Angle(Direction(), point - Position()) <= RangeAngle() + kEdgeTolerance;
}

void ConeZone::Clear() {
    Engine::Destroy(Owner());
}

void ConeZone::Update() {
    if (!_rotate) {
        return;
    }
    const float seconds = Engine::Time::Delta();
    // The swing only times the reversals, and the turn itself adds up in the rotation. At 90
    // degrees and 2 swings a second, one way takes half a second and covers about 45 degrees.
    _swing.Advance(_rotationSpeed * seconds);
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() *
                                    Math::RotationAboutZ(_rotationDelta * seconds * _swing.dir));
}

void ConeZone::DrawDesignLines(Engine::DesignLines& lines) {
    for (const float turn : {-RangeAngle(), 0.0F, RangeAngle()}) {
        lines.AddRay(Position(), CurrentAngle() + turn, _meleeAttackRangeLength);
    }
}

}  // namespace Trelvane
