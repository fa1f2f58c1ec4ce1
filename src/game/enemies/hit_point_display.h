#pragma once

#include "base/maths/color.h"
#include "engine/render/drawable.h"
#include "game/declarations.h"

namespace Trelvane::BadGuys {

/// A row of pips that faces the camera: one for each hit point that the enemy above it began with.
class HitPointDisplay final : public Engine::Drawable {
public:
    void Draw(Engine::DrawQueue& queue) const override;

private:
    void Start() override;

    float _pipSize = 0.4F;  ///< world units
    Color _leftColor;
    Color _lostColor;
    Color _borderColor;

    Ref<Enemy> _enemy;
    int _pipCount = 0;

    BOOST_DESCRIBE_CLASS(HitPointDisplay, (Drawable), (), (),
                         (_pipSize, _leftColor, _lostColor, _borderColor))
};

}  // namespace Trelvane::BadGuys
