/*
 * Turns a saved count of defeats into a boss's strength.
 */
#include "game/enemies/boss_level.h"

#include "base/maths/interpolation.h"

namespace Trelvane::BadGuys {
namespace {

constexpr float kDefeatsToHardest = 8;

}  // namespace

float BossLevel::GetValueLerp(Vec2 range, int level) {
    // For a range of (10, 30), two defeats give 2 / 8 = 0.25 and so 15.
    return Math::Lerp(range.x, range.y, static_cast<float>(level) / kDefeatsToHardest);
}

void BossLevel::KillBoss() {
    Defeats().Add(1);
    if (_keyFx) {
        Engine::Destroy(*_keyFx);
    }
}

}  // namespace Trelvane::BadGuys
