/*
 * Draws a centred row of pips along the camera's right axis, coloured by how many hit points are
 * left. Nothing is drawn once the enemy is gone or has none left.
 */
#include "game/enemies/hit_point_display.h"

#include "engine/render/card.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"
#include "game/enemies/enemy.h"

namespace Trelvane::BadGuys {
namespace {

// In pip sizes.
constexpr float kPitch = 1.1F;
constexpr float kBorder = 0.16F;

}  // namespace

void HitPointDisplay::Draw(Engine::DrawQueue& queue) const {
    const int left = _enemy ? _enemy->CurrentHp() : 0;
    const Engine::View& view = queue.GetView();
    for (int pip = 0; left > 0 && pip < _pipCount; ++pip) {
        // Centres the row: three pips sit at -1, 0 and 1, and four at -1.5, -0.5, 0.5 and 1.5.
        const float place = static_cast<float>(pip) - static_cast<float>(_pipCount - 1) / 2;
        const Engine::Card card{.origin = Position() + view.Right() * (place * kPitch * _pipSize),
                                .right = view.Right(),
                                .up = view.Up(),
                                .size = Vec2(_pipSize),
                                .color = pip < left ? _leftColor : _lostColor,
                                .borderWidth = kBorder * _pipSize,
                                .borderColor = _borderColor};
        card.AddTo(queue, queue.TurnAt(Position(), order));
    }
}

void HitPointDisplay::Start() {
    // Needs an enemy above it, whose OnCreate() has set its hit points and which has not been hit
    // yet.
    _enemy = Owner().GetComponentInParent<Enemy>();
    _pipCount = _enemy->CurrentHp();
}

}  // namespace Trelvane::BadGuys
