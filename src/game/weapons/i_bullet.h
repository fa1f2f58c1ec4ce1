#pragma once

#include "engine/physics/collider.h"
#include "game/declarations.h"

namespace Trelvane::Weapons::Bullets {

/// A projectile. It strikes the player and flies on, passes what lies on the layer
/// "IgnoreLineOfSight", and ends on any other obstacle. Its template puts its own colliders on that
/// layer, as enemies' templates do theirs, so that shots pass each other and the enemies.
class IBullet : public Engine::Component, public Engine::TriggerListener {
public:
    static constexpr std::string_view TAG = "Bullet";

    virtual void Deflect() {}
    virtual Vec3 GetTrajectory() const { return Vec3(0); }
    virtual bool Deflectable() const { return false; }

    bool fixedTimescale = false;  ///< ignores the enemy time scale

protected:
    void OnCreate() override;

    virtual void TryHitPlayer(Player& player);
    /// As an obstacle ends it.
    virtual void OnStopped() {}

private:
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(IBullet, (Component), (), (), ())
};

}  // namespace Trelvane::Weapons::Bullets
