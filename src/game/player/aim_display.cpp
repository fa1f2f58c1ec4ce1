/*
 * Turns a finished aim chain into what the player sees and what the camera frames. `Show` first
 * marks the enemies on the chain, because whether there are any sets the colour and end marker of
 * the segments. It then stretches one segment between each two neighbouring points, reusing those
 * made by earlier calls and hiding the surplus. The transforms it returns belong to the last
 * segment and the selected enemies.
 */
#include "game/player/aim_display.h"

#include <algorithm>
#include <ranges>

#include "game/enemies/enemy.h"
#include "game/player/dash_aimer.h"

namespace Trelvane {
namespace {

using BadGuys::Enemy;

/// In world units: lifts the dots off the floor.
constexpr Vec3 kLift{0, 0, -0.2F};

// The enemy with the largest dot product with a side lies farthest that way: for {-1, 0}, x = -3
// gives 3 and beats x = 2, which gives -2.
constexpr std::array<Vec2, 4> kFramedSides{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// Gives the selected enemies, in the chain's order.
std::vector<Enemy*> SelectEnemiesOn(AimDisplay::Points chain) {
    // Clearing every enemy first drops the highlight of those that the aim has left since the last
    // call.
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        enemy->Select(false, false);
    }
    std::vector<Enemy*> selected;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (Enemy* enemy = chain[i].Victim()) {
            // Only the first enemy on the chain can count as striking first, and it must reach the
            // point from which the dash comes at it.
            const bool strikesFirst = selected.empty() && enemy->HasCloseRange() &&
                                      enemy->IsInRange(chain[i - 1].destinationPoint);
            enemy->Select(true, !strikesFirst);
            selected.push_back(enemy);
        }
    }
    return selected;
}

void AddOutermost(const std::vector<Enemy*>& enemies, AimDisplay::Targets& targets) {
    if (enemies.empty()) {
        return;
    }
    for (const Vec2 side : kFramedSides) {
        const auto reach = [&](const Enemy* enemy) {
            return glm::dot(Vec2(enemy->Position()), side);
        };
        // One enemy may win several sides, so a lone enemy is listed four times.
        targets.emplace_back((*std::ranges::max_element(enemies, {}, reach))->GetTransform());
    }
}

}  // namespace

AimDisplay::Targets AimDisplay::Show(Points chain, const Engine::Template<DashAimer>& aimer,
                                     int mostSegments) {
    const std::vector<Enemy*> enemies = SelectEnemiesOn(chain);
    // The chain must hold at least its start, since an empty one would wrap around here. Five
    // points make four segments, cut to three if `mostSegments` is 3; a negative limit counts as
    // 0.
    const std::size_t count = std::min<std::size_t>(chain.size() - 1, std::max(mostSegments, 0));
    while (_currentDashAimers.size() < count) {
        _currentDashAimers.emplace_back(aimer.Instantiate());
    }
    HideSegmentsFrom(count);

    Targets targets;
    for (std::size_t i = 0; i < count; ++i) {
        DashAimer& segment = *_currentDashAimers[i];
        segment.Owner().SetActive(true);
        segment.AimAt(chain[i].destinationPoint + kLift, chain[i + 1].destinationPoint + kLift,
                      false, i == 0);
        segment.SetColor(!enemies.empty());
        segment.SetTargetGraphic(!enemies.empty());
        // True only for the segment that ends the whole chain: with five points, i = 3. If the
        // limit cuts the drawing short, no endpoint is added.
        if (i + 2 == chain.size() && chain[i].dashDestination != AimChain::Destination::BUMPER) {
            targets.emplace_back(segment.Endpoint());
        }
    }
    AddOutermost(enemies, targets);
    return targets;
}

void AimDisplay::HideSegmentsFrom(std::size_t first) const {
    for (const Ref<DashAimer>& segment : _currentDashAimers | std::views::drop(first)) {
        segment->Owner().SetActive(false);
    }
}

}  // namespace Trelvane
