#pragma once

#include <variant>
#include <vector>

#include "engine/physics/physics.h"
#include "game/declarations.h"

namespace Trelvane {

/// The way that a dash would go: a chain of casts that bounces off walls and shields, passes
/// through enemies, follows bumpers and gathers the props in its path.
class AimChain {
public:
    enum class Destination {
        NONE,        ///< the start, the end, or a turn where nothing is met
        WALL,        ///< a bounce
        ENEMY_ZONE,  ///< a bounce off a shield, or the way into an enemy
        ENEMY,       ///< just past an enemy's centre, where it is hit
        BUMPER,
    };

    using Props = std::vector<Ref<Destructible::Destructible>>;

    struct Point {
        /// Null unless this is an `ENEMY` point whose enemy still exists.
        BadGuys::Enemy* Victim() const;

        Vec3 destinationPoint;
        Destination dashDestination = Destination::NONE;
        /// The enemy of an `ENEMY` point, or the normal of a `WALL`.
        std::variant<std::monostate, Ref<BadGuys::Enemy>, Vec2> destinationSceneObject;
        Props destructibles;  ///< broken as the dash arrives
    };

    struct Limits {
        int casts;         ///< the chain holds twice as many points
        float fullLength;  ///< of a cast after a bounce, in world units
    };

    /// Rebuilds the chain. It begins at `start`, whatever the origin of the first cast.
    void Build(Vec3 start, const Engine::Ray& firstCast, Limits limits);

    const std::vector<Point>& Points() const { return _points; }

private:
    /// Whether the cast met something that sends the chain on.
    bool FollowCast();
    /// The enemies' zones that the cast starts inside and heads at the body of, met where it
    /// starts.
    std::vector<Engine::RayHit> ZonesAroundOrigin() const;
    bool Meet(const Engine::RayHit& hit);
    bool MeetEnemy(const Engine::RayHit& hit);
    bool PassThrough(BadGuys::Enemy& enemy, Vec2 hitPoint);
    bool MeetBumper(const Engine::RayHit& hit);
    void Bounce(const Engine::RayHit& hit, Destination kind);

    /// False when the chain has used the collider's object before.
    bool Use(const Engine::Collider& collider);

    /// The point takes the props gathered since the last one.
    void Add(Point point);

    Limits _limits{};
    Engine::Ray _cast{};
    std::vector<Point> _points;
    Props _pendingProps;
    std::vector<const Engine::SceneObject*> _alreadyHitEnemies;  ///< and bumpers
    bool _killedOneEnemy = false;
};

}  // namespace Trelvane
