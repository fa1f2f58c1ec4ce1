/*
 * Picks a dash by brute force: it builds 270 aims from the player's position, scores the chain of
 * points that each gives, and returns the best as a drag. The constructor records the dangers of
 * the moment, and the scores are worked out from that record, the route map and the live enemies.
 * The record is not refreshed and holds bare pointers to attacks in the scene, so a planner should
 * be made anew for each dash.
 */
#include "playtest/aim_planner.h"

#include "base/maths/interpolation.h"
#include "engine/scene/scenes.h"
#include "game/enemies/enemy.h"
#include "game/enemies/melee_attack.h"
#include "game/player/player.h"
#include "game/weapons/disposable_items.h"
#include "game/weapons/flame_hazard.h"
#include "game/weapons/i_bullet.h"
#include "game/weapons/landmine.h"
#include "playtest/peek.h"

namespace Playtest {
namespace {

using namespace Trelvane;
using BadGuys::Enemy;

constexpr int kDirections = 90;
constexpr float kPulls[] = {1, 0.65F, 0.3F};  ///< of a full aim

// Worth is counted in world units of ground gained.
constexpr float kWorthOfHit = 7;
constexpr float kWorthOfBossHit = 40;
constexpr float kCostOfDeath = 100;
constexpr float kCostOfHazardAtRest = 25;
constexpr float kCostOfExposure = 1.5F;  ///< for each enemy near the resting place

constexpr float kNearby = 14;         ///< world units within which things are worth a thought
constexpr float kExposureRange = 6;   ///< world units
constexpr float kBulletBerth = 0.9F;  ///< world units to either side of its way
constexpr float kBulletLead = 3;      ///< world units of its way that count as deadly
constexpr float kSampleStep = 0.3F;   ///< world units between the points at which a way is judged

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // The projection gives the nearest point: for (1, 2) and a way from (0, 0) to (4, 0), along is
    // 4 / 16 = 0.25 and the distance is 2. The lower bound on the divisor lets a way of no length,
    // such as a mine's, count as its starting point.
    const float along = glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-6F);
    return glm::distance(point, Math::Lerp(from, to, along));
}

std::vector<const Object*> VictimsOf(std::span<const AimChain::Point> points) {
    std::vector<const Object*> victims;
    for (const AimChain::Point& point : points) {
        // A victim with more health left is not listed, so its attacks and its nearness still
        // count as risks. One listed twice does no harm, since callers only ask whether it is
        // there.
        if (point.Victim() != nullptr && point.Victim()->CurrentHp() == 1) {
            victims.push_back(point.Victim());
        }
    }
    return victims;
}

}  // namespace

AimPlanner::AimPlanner(Player& player, const RouteMap& route, RandomGenerator& random)
    : _player(player), _route(route), _random(random) {
    NoteHazards();
}

Vec2 AimPlanner::Choose(float whim) {
    const AimChain::Limits limits{Peek<int>(_player, "maxBounceCount"),
                                  Peek<float>(_player, "maxAimDistance")};
    // The 90 directions lie 4 degrees apart, and a random first angle lets another call try aims
    // that fall between these.
    const float firstAngle = _random.Range(0.0F, 360.0F);
    AimChain chain;
    Vec2 best{0};
    float bestWorth = std::numeric_limits<float>::lowest();
    for (int turn = 0; turn < kDirections; ++turn) {
        const Vec2 direction =
            Math::DirectionAt(firstAngle + 360.0F * static_cast<float>(turn) / kDirections);
        for (const float pull : kPulls) {
            chain.Build(_player.Position(),
                        {_player.Position(), direction, pull * limits.fullLength}, limits);
            const float worth = Worth(chain.Points()) + _random.Range(0.0F, whim);
            if (worth > bestWorth) {
                bestWorth = worth;
                best = direction * pull * limits.fullLength;
            }
        }
    }
    return best * Peek<float>(_player, "inputScaleFactor");
}

void AimPlanner::NoteHazards() {
    for (const Ref<Engine::SceneObject>& item : DisposableItems::AllDisposables()) {
        const Vec2 position = item->GetTransform().Position();
        if (const auto* bullet = item->GetComponent<Weapons::Bullets::IBullet>()) {
            _hazards.push_back({position, position + Vec2(bullet->GetTrajectory()) * kBulletLead,
                                kBulletBerth, true});
        } else if (auto* mine = item->GetComponent<Weapons::Bullets::Landmine>()) {
            // A mine is a way of no length. It does not kill in passing, so it counts only against
            // a dash that ends within its range, widened by one sample step.
            _hazards.push_back(
                {position, position, Peek<float>(*mine, "detectionRange") + kSampleStep, false});
        }
    }
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        if (glm::distance(enemy->Position(), _player.Position()) > 2 * kNearby) {
            continue;
        }
        std::ranges::copy(enemy->Owner().GetComponentsInChildren<MeleeAttack>(),
                          std::back_inserter(_cones));
        for (auto* flames : enemy->Owner().GetComponentsInChildren<Weapons::FlameHazard>()) {
            const Vec3 tip =
                flames->Position() + flames->GetTransform().Up() * Peek<float>(*flames, "reach");
            _hazards.push_back({flames->Position(), tip, Peek<float>(*flames, "width"), true});
        }
    }
}

float AimPlanner::Worth(const Chain& chain) const {
    const Vec2 end = chain.back().destinationPoint;
    float worth = _route.DistanceFrom(_player.Position()) - _route.DistanceFrom(end);
    for (const AimChain::Point& point : chain) {
        if (const Enemy* victim = point.Victim()) {
            worth += victim->CurrentEnemyType() == Enemy::EnemyType::BOSS ? kWorthOfBossHit
                                                                          : kWorthOfHit;
        }
        // Past the finish, hits and the resting place no longer matter: such an aim scores 50, or
        // -50 when something deadly lies on the way.
        if (_route.Finish() && point.destinationPoint.y > _route.Finish()->y) {
            return kCostOfDeath / 2 - RiskOnTheWay(chain);
        }
    }
    return worth - RiskOnTheWay(chain) - RiskAtRest(end, chain);
}

float AimPlanner::RiskOnTheWay(const Chain& chain) const {
    const auto firstHit = std::ranges::find_if(chain, &AimChain::Point::Victim);
    const bool fearsBullets = firstHit == chain.end();
    // A chain that hits anyone is not charged for bullets on any leg, and is charged for cones
    // only if its first victim has close range.
    const bool fearsCones = fearsBullets || firstHit->Victim()->HasCloseRange();
    for (std::size_t leg = 1; leg < chain.size(); ++leg) {
        const Vec2 from = chain[leg - 1].destinationPoint;
        const Vec2 to = chain[leg].destinationPoint;
        // Only victims from before this leg's end count as fallen, so the one at its end can still
        // strike during the approach.
        const std::vector<const Object*> fallen = VictimsOf(std::span(chain).first(leg));
        // A leg of 1 unit gives 3 + 1 = 4 samples, 0.25 apart. The added one keeps a leg of no
        // length from dividing by zero.
        const int samples = static_cast<int>(glm::distance(from, to) / kSampleStep) + 1;
        for (int sample = 1; sample <= samples; ++sample) {
            const Vec2 point =
                Math::Lerp(from, to, static_cast<float>(sample) / static_cast<float>(samples));
            // What is upon the player already can only be run from.
            const auto kills = [&](const Hazard& hazard) {
                // With the player 0.5 from a bullet's way, the berth of 0.9 shrinks to 0.5: a
                // point at 0.6 passes and one at 0.4 kills.
                return hazard.killsInPassing &&
                       DistanceToSegment(point, hazard.from, hazard.to) <
                           std::min(hazard.radius,
                                    DistanceToSegment(_player.Position(), hazard.from, hazard.to));
            };
            if ((fearsCones && IsStruckAt(point, fallen)) ||
                (fearsBullets && std::ranges::any_of(_hazards, kills))) {
                return kCostOfDeath;
            }
        }
    }
    return 0;
}

float AimPlanner::RiskAtRest(Vec2 point, const Chain& chain) const {
    const std::vector<const Object*> fallen = VictimsOf(chain);
    float risk = IsStruckAt(point, fallen) ? kCostOfDeath : 0;
    for (const Hazard& hazard : _hazards) {
        risk += DistanceToSegment(point, hazard.from, hazard.to) < hazard.radius
                    ? kCostOfHazardAtRest
                    : 0;
    }
    for (const Ref<Enemy>& enemy : Enemy::AllEnemy()) {
        const float nearness = 1 - glm::distance(Vec2(enemy->Position()), point) / kExposureRange;
        if (nearness > 0 && std::ranges::count(fallen, enemy.Get()) == 0) {
            // An enemy 3 units off has a nearness of 0.5 and adds 1.5 * 2 = 3. The cost runs from
            // 1.5 at the edge of the range to 4.5 on top of the enemy.
            risk += kCostOfExposure * (1 + 2 * nearness);
        }
    }
    return risk;
}

bool AimPlanner::IsStruckAt(Vec2 point, const std::vector<const Object*>& fallen) const {
    return std::ranges::any_of(_cones, [&](const MeleeAttack* cone) {
        return cone->IsInRange(Vec3(point, 0)) &&
               std::ranges::count(fallen, cone->Owner().GetComponentInParent<Enemy>()) == 0;
    });
}

}  // namespace Playtest
