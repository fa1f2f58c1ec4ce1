#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/maths/curve.h"
#include "base/maths/random.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Where particles start and which way they go, in their system's own space.
enum class EmitterShape {
    Sphere,  ///< within `radius`, outwards
    Circle,  ///< on a circle of `radius` in the x and y plane, outwards in it
    Cone,    ///< within `radius`, up to `spread` degrees from `direction`
    Box,     ///< within `box`, up to `spread` degrees from `direction`
};
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Circle, Cone, Box)

/// How a flat particle is turned.
enum class ParticleFacing { Camera, Floor, Tumbling };
BOOST_DESCRIBE_ENUM(ParticleFacing, Camera, Floor, Tumbling)

/// Sparks, dust, splinters and confetti. Particles are decoration: they touch nothing, and draw
/// their chances from a generator of their own, so that they never change how a run goes.
///
/// A `Vec2` field is a range, from which each particle draws its own value.
class ParticleSystem : public Drawable {
public:
    struct Burst {
        float time = 0;  ///< seconds into each run of `duration`
        int minCount = 0;
        int maxCount = 0;  ///< included; less than `minCount` counts as that

        BOOST_DESCRIBE_CLASS(Burst, (), (time, minCount, maxCount), (), ())
    };

    /// These three act on the systems below this one too. `Play` emits from the beginning, first in
    /// the coming late update; `Stop` lets the particles that live run out; `Clear` removes them.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return _isEmitting; }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    void OnFieldsChanged() override;
    void Draw(DrawQueue& queue) const override;

    float duration = 1;  ///< seconds of emission
    bool looping = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    bool destroyWhenDone = false;  ///< its object, once it and the systems below it have run out
    bool localSpace = false;       ///< particles move with the object

    float rate = 0;              ///< particles a second
    float rateOverDistance = 0;  ///< particles for each world unit that the object moves
    std::vector<Burst> bursts;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    Vec3 box{1};
    Vec3 direction = Math::kForward;
    float spread = 25;

    Vec2 lifetime{1};             ///< seconds
    Vec2 speed{0};                ///< world units a second
    Vec2 size{0.2F};              ///< world units; the scale of a mesh
    Vec2 rotation{0};             ///< degrees
    Vec2 spin{0};                 ///< degrees a second
    Vec3 gravity{0};              ///< world units a second squared; positive z is down to the floor
    float drag = 0;               ///< speed falls to about a third in `1 / drag` seconds
    std::optional<float> bounce;  ///< the share of speed kept on hitting the floor; none: no floor

    std::vector<Color> colors;  ///< each particle takes one; white without any
    Gradient colorOverLife;
    Curve sizeOverLife;

    std::shared_ptr<Mesh> mesh;  ///< without one, particles are flat
    std::shared_ptr<Material> material;
    std::shared_ptr<Sprite> sprite;  ///< without one, flat particles are round or square
    ParticleFacing facing = ParticleFacing::Camera;
    float aspect = 1;     ///< width over height
    float roundness = 1;  ///< from a square at 0 to a circle at 1
    float softness = 0;   ///< share of the size that is blurred
    float ringWidth = 0;  ///< share of the size; leaves the middle empty
    float stretch = 0;    ///< seconds of its own travel by which a particle is drawn longer

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;  ///< that it tumbles about
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void Move(Particle& particle, float elapsed) const;
    void EmitFor(float elapsed);
    void EmitBursts(float from, float to);
    void EmitAlongTheWay(float elapsed);
    void Emit(Vec3 shift);
    bool IsDone() const;
    void DrawFlat(const Particle& particle, DrawQueue& queue, Vec3 origin) const;

    std::vector<Particle> _particles;
    std::optional<RandomGenerator> _random;
    bool _isEmitting = false;
    bool _hasPlayed = false;
    float _time = 0;  ///< seconds into the run
    float _owed = 0;  ///< the fraction of a particle that the rates have not yet emitted
    std::optional<Vec3> _lastPosition;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Drawable),
                         (duration, looping, playOnEnable, unscaledTime, destroyWhenDone,
                          localSpace, rate, rateOverDistance, bursts, maxParticles, shape, radius,
                          box, direction, spread, lifetime, speed, size, rotation, spin, gravity,
                          drag, bounce, colors, colorOverLife, sizeOverLife, mesh, material, sprite,
                          facing, aspect, roundness, softness, ringWidth, stretch, Play, Stop,
                          Clear),
                         (), ())
};

}  // namespace Engine
