/*
 * Answers whether a target stands in a sector of a circle, and keeps a radial image showing that
 * sector. Reach is tested by distance and the sector by the angle from its centre. The sweep moves
 * that same centre angle frame by frame, so the hit test and the picture stay in step.
 */
#include "game/enemies/close_range_attack.h"

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "game/enemies/melee_attack_graphics.h"
#include "game/enemies/swing.h"

namespace Trelvane {

Vec3 CloseRangeAttack::Direction() const {
    return GetTransform().Right();
}

bool CloseRangeAttack::TryAttack(const Engine::Transform& target) {
    if (!_hasCloseRangeAttack || !IsInReach(target.Position())) {
        return false;
    }
    // Stays set once a target has been within reach but outside the sector. A target beyond reach
    // returns earlier and leaves it as it was.
    _enteredRange = _enteredRange || !IsInZone(target.Position());
    return !_enteredRange;
}

void CloseRangeAttack::SetImmunity(bool immunity) {
    _closeAttackRangeImg->color = _attackZoneColors[immunity ? 1 : 0];
}

void CloseRangeAttack::Clear() {
    StopAllRoutines();
    if (_closeAttackRangeImg) {
        Engine::Destroy(_closeAttackRangeImg->Owner());
    }
}

void CloseRangeAttack::SetUpImage() {
    if (_closeAttackRangeImg) {
        _closeAttackRangeImg->SetEnabled(_hasCloseRangeAttack);
        ShowCone(*_closeAttackRangeImg, _targetAngle, _rangeAngle);
    }
}

void CloseRangeAttack::Start() {
    if (_move) {
        StartRoutine(SweepRoutine());
    }
}

void CloseRangeAttack::DrawDesignLines(Engine::DesignLines& lines) {
    if (!_hasCloseRangeAttack) {
        return;
    }
    lines.AddRay(Position(), _targetAngle - _rangeAngle, _closeAttackRangeLength);
    lines.AddRay(Position(), _targetAngle + _rangeAngle, _closeAttackRangeLength);
    if (!_closeAttackRangeImg && !std::exchange(_hasReportedNoImage, true)) {
        Log::Warning("no Image");
    }
    SetUpImage();
}

Routine CloseRangeAttack::SweepRoutine() {
    // The sweep overwrites the centre angle, so the starting one is kept apart; adding to the
    // current angle would pile up the offsets.
    const float startAngle = _targetAngle;
    for (Swing swing; _closeAttackRangeImg;) {
        swing.Advance(_rotateSpeed * Engine::Time::Delta());
        _targetAngle = startAngle + Math::DeltaAngle(0, _moveDelta) * swing.ratio;
        ShowCone(*_closeAttackRangeImg, _targetAngle, _rangeAngle);
        co_await NextFrame();
    }
}

bool CloseRangeAttack::IsInReach(Vec3 point) const {
    return glm::distance(Position(), point) < _closeAttackRangeLength;
}

bool CloseRangeAttack::IsInZone(Vec3 point) const {
    // The difference wraps round the circle: a zone at 350 degrees with 20 to either side covers 5
    // degrees, which is 15 away.
    return std::abs(Math::DeltaAngle(_targetAngle, Math::AngleOf(point - Position()))) <=
           _rangeAngle;
}

}  // namespace Trelvane
