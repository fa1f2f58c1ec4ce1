/*
 * Credits a kill as pending coins, 100 for a boss and 30 otherwise, and plays a burst on the spot.
 * The coins are added first and do not depend on the effect, so an unset template costs only the
 * show.
 */
#include "game/economy/dropable_system.h"

#include "engine/particles/particle_system.h"
#include "game/economy/money_system.h"
#include "game/enemies/enemy.h"

namespace Trelvane::Dropable {
namespace {

using BadGuys::Enemy;

constexpr int kRegularCoins = 30;
constexpr int kBossCoins = 100;
constexpr float kCoinsPerParticle = 10;

}  // namespace

void DropableSystem::EnemyKilled(const Enemy& enemy) {
    const bool isBoss = enemy.CurrentEnemyType() == Enemy::EnemyType::BOSS;
    Drop(isBoss ? kBossCoins : kRegularCoins, enemy.Position());
}

void DropableSystem::Drop(int count, Vec3 position) {
    _coinSystem->AddPending(count);
    Engine::ParticleSystem* effect = PlayEffect(_coinTemplate, position);
    if (effect != nullptr && !effect->bursts.empty()) {
        // With a multiplier of (1, 2), 30 coins give 3 to 6 particles; the casts drop fractions.
        const Vec2 particles = static_cast<float>(count) / kCoinsPerParticle * _coinMultiplier;
        effect->bursts.front().minCount = static_cast<int>(particles.x);
        effect->bursts.front().maxCount = static_cast<int>(particles.y);
    }
}

}  // namespace Trelvane::Dropable
