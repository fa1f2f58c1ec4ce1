#pragma once

#include "engine/physics/collider.h"
#include "game/declarations.h"

namespace Trelvane::Weapons {

/// Makes a flame effect deadly while it is on: a jet along its object's up axis, which grows as
/// the flames do and ends at the first wall. It brings its own collider, on its object's layer,
/// which the template makes "IgnoreLineOfSight" so that the jet hides no one and stops no shot.
class FlameHazard final : public Engine::Component, public Engine::TriggerListener {
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void FitJet();
    void Burn();

    Ref<Engine::ParticleSystem> _flames;
    float _reach = 1;  ///< world units
    float _width = 1;  ///< world units
    float _speed = 1;  ///< at which the jet grows, in world units a game second

    Ref<Engine::BoxCollider> _jet;
    float _length = 0;
    Ref<Engine::Collider> _victim;  ///< the player's, once it has touched the jet
    double _nextBurnTime = 0;

    BOOST_DESCRIBE_CLASS(FlameHazard, (Component), (), (), (_flames, _reach, _width, _speed))
};

}  // namespace Trelvane::Weapons
