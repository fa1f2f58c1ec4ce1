#pragma once

#include "base/maths/color.h"
#include "engine/render/drawable.h"
#include "game/declarations.h"

namespace Trelvane::BadGuys {

/// A row of pips that faces the camera: one for each hit point that a living enemy began with.
class HitPointDisplay final : public Engine::Drawable {
public:
    void Draw(Engine::DrawQueue& queue) const override;

private:
    void Start() override;

    Ref<Enemy> _enemy;
    float _pipSize = 0.4F;  ///< world units
    Color _leftColor;
    Color _lostColor;
    Color _borderColor;

    int _pipCount = 0;

    BOOST_DESCRIBE_CLASS(HitPointDisplay, (Drawable), (), (),
                         (_enemy, _pipSize, _leftColor, _lostColor, _borderColor))
};

}  // namespace Trelvane::BadGuys
