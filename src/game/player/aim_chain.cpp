#include "game/player/aim_chain.h"

#include <algorithm>
#include <iterator>

#include "game/enemies/enemy.h"
#include "game/map/arena.h"
#include "game/map/bumper.h"
#include "game/map/destructible.h"

namespace Trelvane {
namespace {

using namespace Engine;
using BadGuys::Enemy;
using Prop = Destructible::Destructible;

constexpr std::size_t kHitsPerCast = 64;
constexpr float kNudge = 0.01F;            ///< world units past a wall's face or an enemy's centre
constexpr float kBumperHeadStart = 0.01F;  ///< of the way to its target
constexpr float kLengthAfterEnemy = 0.7F;  ///< of a full cast
/// How near its centre a cast from within an enemy's reach must pass to meet it, in world units.
constexpr float kBodyWidth = 0.5F;

}  // namespace

Enemy* AimChain::Point::Victim() const {
    const auto* enemy = std::get_if<Ref<Enemy>>(&destinationSceneObject);
    return enemy != nullptr ? enemy->Get() : nullptr;
}

void AimChain::Build(Vec3 start, const Ray& firstCast, Limits limits) {
    _limits = limits;
    _cast = firstCast;
    _points.assign(1, {start});
    _pendingProps.clear();
    _alreadyHitEnemies.clear();
    _killedOneEnemy = false;
    for (int cast = 0; cast < limits.casts; ++cast) {
        if (!FollowCast()) {
            Add({Arena::StopShortOfWalls(Vec3(_cast.origin, 0), Vec3(_cast.End(), 0))});
            return;
        }
    }
}

bool AimChain::FollowCast() {
    std::vector<RayHit> hits = ZonesAroundOrigin();
    std::ranges::move(Physics::CastAll(_cast, kHitsPerCast), std::back_inserter(hits));
    return std::ranges::any_of(hits, [&](const RayHit& hit) { return Meet(hit); });
}

std::vector<RayHit> AimChain::ZonesAroundOrigin() const {
    // A ray misses what it starts in, so an enemy close enough to be touched could not be cut. A
    // cast from inside its reach meets it where the cast starts, if it heads at its body.
    const Vec2 way = Math::Normalized(_cast.direction);
    std::vector<RayHit> hits;
    for (Collider* zone : Physics::Overlapping(Shape::Circle(_cast.origin, kNudge))) {
        const Vec2 inwards = Vec2(zone->Position()) - _cast.origin;
        const float ahead = glm::dot(inwards, way);
        const float aside = glm::length(inwards - ahead * way);
        if (zone->HasTag(Enemy::TAG) && ahead > 0 && aside < kBodyWidth) {
            hits.push_back({Ref(*zone), _cast.origin, -way, 0});
        }
    }
    return hits;
}

bool AimChain::Meet(const RayHit& hit) {
    if (hit.HasTag(Arena::kWallTag)) {
        Bounce(hit, Destination::WALL);
        return true;
    }
    if (hit.HasTag(Prop::TAG)) {
        _pendingProps.emplace_back(hit.collider->Owner().GetComponentInParent<Prop>());
    } else if (hit.HasTag(Enemy::TAG) || hit.HasTag(Bumper::TAG)) {
        const bool goesOn = hit.HasTag(Enemy::TAG) ? MeetEnemy(hit) : MeetBumper(hit);
        _pendingProps.clear();
        return goesOn;
    }
    return false;
}

bool AimChain::MeetEnemy(const RayHit& hit) {
    auto* enemy = hit.collider->Owner().GetComponentInParent<Enemy>();
    if (enemy == nullptr) {
        return false;
    }
    const bool isFirstMeeting = Use(*hit.collider);
    if (!_killedOneEnemy && enemy->IsInShieldRange(Vec3(hit.point, 0))) {
        Bounce(hit, Destination::ENEMY_ZONE);
        return true;
    }
    return isFirstMeeting && PassThrough(*enemy, hit.point);
}

bool AimChain::PassThrough(Enemy& enemy, Vec2 hitPoint) {
    _killedOneEnemy = true;
    const Vec3 center = enemy.Position();
    const Vec3 entry(hitPoint, center.z);
    const Vec3 direction = Math::Normalized(center - entry);
    Point exit{center + direction * kNudge, Destination::ENEMY, Ref(enemy)};
    for (const RayHit& hit : Physics::CastAll(Ray::Between(entry, exit.destinationPoint))) {
        if (hit.HasTag(Arena::kWallTag)) {
            return false;
        }
        if (hit.HasTag(Prop::TAG)) {
            exit.destructibles.emplace_back(hit.collider->Owner().GetComponentInParent<Prop>());
        }
    }
    _cast = {exit.destinationPoint, direction, kLengthAfterEnemy * _limits.fullLength};
    Add({entry, Destination::ENEMY_ZONE});
    Add(std::move(exit));
    return true;
}

bool AimChain::MeetBumper(const RayHit& hit) {
    const Collider& collider = *hit.collider;
    const auto* bumper = collider.Owner().GetComponent<Bumper>();
    if (bumper == nullptr || !Use(collider)) {
        return false;
    }
    const Vec3 way = bumper->GetTargetPosition() - collider.Position();
    const Vec3 origin = collider.Position() + way * kBumperHeadStart;
    // The cast met the bumper's rim: the straight way to its centre may cut a wall's corner.
    if (Arena::FirstWallBetween(Vec3(_cast.origin, 0), origin)) {
        Add({Vec3(hit.point, 0)});
    }
    _cast = {origin, way, glm::length(way)};
    Add({origin, Destination::BUMPER});
    return true;
}

void AimChain::Bounce(const RayHit& hit, Destination kind) {
    const Vec2 direction = Math::Normalized(glm::reflect(_cast.direction, hit.normal));
    Point point{Vec3(hit.point + direction * kNudge, 0), kind};
    // Deep in a corner the nudge off one wall lands inside the other.
    if (!Arena::IsClearOfWalls(point.destinationPoint)) {
        point.destinationPoint = Arena::StopShortOfWalls(Vec3(_cast.origin, 0), Vec3(hit.point, 0));
    }
    if (kind == Destination::WALL) {
        point.destinationSceneObject = hit.normal;
    }
    _cast = {point.destinationPoint, direction, _limits.fullLength};
    Add(std::move(point));
}

bool AimChain::Use(const Collider& collider) {
    const bool isNew = std::ranges::count(_alreadyHitEnemies, &collider.Owner()) == 0;
    _alreadyHitEnemies.push_back(&collider.Owner());
    return isNew;
}

void AimChain::Add(Point point) {
    point.destructibles.insert(point.destructibles.end(), _pendingProps.begin(),
                               _pendingProps.end());
    _pendingProps.clear();
    if (std::ssize(_points) < 2 * _limits.casts) {
        _points.push_back(std::move(point));
    }
}

}  // namespace Trelvane
