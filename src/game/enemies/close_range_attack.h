#pragma once

#include <array>

#include "base/maths/color.h"
#include "engine/render/design_lines.h"
#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane {

/// A stand-alone attack zone that draws itself on a radial image, and may sweep.
class CloseRangeAttack final : public Engine::Component, public Engine::DesignAid {
public:
    Vec3 Direction() const;
    bool IsInRange(Vec3 point) const { return IsInReach(point) && IsInZone(point); }

    /// A target that first comes within reach outside the zone disarms it for good.
    bool TryAttack(const Engine::Transform& target);

    void SetImmunity(bool immunity);
    /// Stops the sweep and destroys the image.
    void Clear();

private:
    void OnCreate() override { SetUpImage(); }
    void Start() override;
    void DrawDesignLines(Engine::DesignLines& lines) override;
    void SetUpImage();
    Routine SweepRoutine();
    bool IsInReach(Vec3 point) const;
    bool IsInZone(Vec3 point) const;

    std::array<Color, 2> _attackZoneColors;  ///< without immunity, then with it
    bool _hasCloseRangeAttack = false;
    float _targetAngle = 0;             ///< of the zone's centre, in degrees from the right axis
    float _rangeAngle = 0;              ///< degrees to either side
    float _closeAttackRangeLength = 0;  ///< world units
    Ref<Engine::Image> _closeAttackRangeImg;
    bool _move = false;
    float _moveDelta = 0;    ///< degrees, taken the short way round
    float _rotateSpeed = 0;  ///< swings a game second

    bool _enteredRange = false;
    bool _hasReportedNoImage = false;

    BOOST_DESCRIBE_CLASS(CloseRangeAttack, (Component), (SetImmunity), (),
                         (_attackZoneColors, _hasCloseRangeAttack, _targetAngle, _rangeAngle,
                          _closeAttackRangeLength, _closeAttackRangeImg, _move, _moveDelta,
                          _rotateSpeed))
};

}  // namespace Trelvane
