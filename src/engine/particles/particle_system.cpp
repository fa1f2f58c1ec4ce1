/*
 * Simulates particles each frame and emits new ones. LateUpdate moves the living, removes the
 * expired and then emits, so a new particle first moves in the next frame. EmitFor feeds two
 * sources, a steady flow whose fractions gather in `_owed` and bursts placed on the `_time` line,
 * and both go through Emit, which enforces `maxParticles`. Emission uses `_random` unchecked, so
 * Restart, which creates it, has to come first.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/time.h"

namespace Engine {
namespace {

constexpr float kShortestDuration = 0.01F;  ///< seconds

struct Launch {
    Vec3 position;
    Vec3 direction;
};

float Pick(RandomGenerator& random, Vec2 range) {
    return glm::mix(range.x, range.y, random.Range(0.0F, 1.0F));
}

Vec3 PickInCone(RandomGenerator& random, Vec3 axis, float degrees) {
    // Slices of equal height on a sphere have equal area, so an evenly drawn cosine spreads
    // directions evenly over the cone's cap instead of crowding them at the axis. For 60 degrees
    // it lies between 0.5 and 1.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0F);
    const Vec3 across = Math::DirectionAt(random.Range(0.0F, 360.0F));
    // The root is the sideways length that makes the vector a unit one; the max keeps a rounding
    // error from giving it a negative number.
    const Vec3 aboutForward =
        across * std::sqrt(std::max(1 - along * along, 0.0F)) + Math::kForward * along;
    return Quat(Math::kForward, Math::Normalized(axis)) * aboutForward;
}

Launch PickLaunch(RandomGenerator& random, const ParticleSystem& system) {
    if (system.shape == EmitterShape::Circle) {
        const Vec3 outwards = Math::DirectionAt(random.Range(0.0F, 360.0F));
        return {outwards * system.radius, outwards};
    }
    if (system.shape == EmitterShape::Box) {
        const Vec3 place{random.Range(-0.5F, 0.5F), random.Range(-0.5F, 0.5F),
                         random.Range(-0.5F, 0.5F)};
        return {place * system.box, PickInCone(random, system.direction, system.spread)};
    }
    const Vec3 outwards = random.OnUnitSphere();
    // The distance is drawn evenly along the radius, so particles start more densely near the
    // centre.
    const Vec3 place = outwards * random.Range(0.0F, system.radius);
    return {place, system.shape == EmitterShape::Sphere
                       ? outwards
                       : PickInCone(random, system.direction, system.spread)};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::OnFieldsChanged() {
    if (duration < kShortestDuration) {
        throw std::invalid_argument("duration must be at least 0.01 seconds");
    }
    if (std::ranges::any_of(bursts, [&](const Burst& burst) { return burst.time >= duration; })) {
        throw std::invalid_argument("a burst must come before the duration is over");
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    const float elapsed = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Particle& particle : _particles) {
        Move(particle, elapsed);
    }
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (_isEmitting) {
        EmitFor(elapsed);
    } else if (destroyWhenDone && IsDone()) {
        Destroy(Owner());
    }
}

void ParticleSystem::Restart() {
    // The generator survives later restarts, so a replay continues its sequence instead of
    // repeating it.
    if (!_random) {
        _random.emplace();
    }
    _isEmitting = true;
    _hasPlayed = true;
    _time = 0;
    _owed = 0;
    // Without this, a move made while the system was stopped would count as distance travelled and
    // release particles along it.
    _lastPosition.reset();
}

void ParticleSystem::Move(Particle& particle, float elapsed) const {
    particle.age += elapsed;
    // The exponential makes the damping independent of the frame rate, as two steps of 0.1 seconds
    // multiply to the same factor as one of 0.2. It also cannot reverse the velocity in a long
    // frame.
    particle.velocity = (particle.velocity + gravity * elapsed) * std::exp(-drag * elapsed);
    particle.position += particle.velocity * elapsed;
    particle.angle += particle.spin * elapsed;
    const float restingZ = -particle.size / 2;
    // The ground is at z = 0 with up towards negative z, so a particle of size 0.4 rests at -0.2.
    // One already moving up is left alone, or its speed would be flipped back down.
    if (bounce && particle.position.z > restingZ && particle.velocity.z > 0) {
        particle.position.z = restingZ;
        particle.velocity *= Vec3(1, 1, -1) * *bounce;
        particle.spin *= *bounce;
    }
}

void ParticleSystem::EmitFor(float elapsed) {
    // Without looping, the last frame counts only what is left: at 0.95 of a duration of 1, a
    // frame of 0.1 emits for 0.05.
    EmitAlongTheWay(looping ? elapsed : std::min(elapsed, duration - _time));
    EmitBursts(_time, _time + elapsed);
    _time += elapsed;
    if (_time >= duration) {
        _isEmitting = looping;
        // At 0.95 of a duration of 1, a frame of 0.1 wraps to 0.05, and a looping system then
        // fires the bursts of the new round before 0.05. The lower limit keeps the divisor above
        // zero, for which fmod would give NaN.
        _time = std::fmod(_time, std::max(duration, kShortestDuration));
        if (looping) {
            EmitBursts(0, _time);
        }
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The end is excluded, so a burst that falls exactly between two frames fires in the later
        // one and not twice.
        if (burst.time >= from && burst.time < to) {
            const int count = _random->Range(burst.minCount, burst.maxCount + 1);
            for (int left = std::min(count, maxParticles); left > 0; --left) {
                Emit(Vec3(0));
            }
        }
    }
}

/// Spreads the frame's particles over the way the object came, so that a dash leaves no clumps.
void ParticleSystem::EmitAlongTheWay(float elapsed) {
    const Vec3 position = Position();
    // The first frame after a restart has no last position, so the way back is zero.
    const Vec3 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
    // A rate of 10 over 0.25 seconds owes 2.5: two are emitted and 0.5 is carried over. The cap
    // below bounds the loop after a long frame or a far jump.
    _owed += rate * elapsed + rateOverDistance * glm::length(wayBack);
    _owed = std::min(_owed, static_cast<float>(maxParticles));
    for (; _owed >= 1; --_owed) {
        Emit(wayBack * _random->Range(0.0F, 1.0F));
    }
}

void ParticleSystem::Emit(Vec3 shift) {
    if (std::ssize(_particles) >= maxParticles) {
        return;
    }
    RandomGenerator& random = *_random;
    Launch launch = PickLaunch(random, *this);
    if (!localSpace) {
        // The position takes the full world matrix, but the direction only the rotation, so the
        // object's scale does not alter the launch speed. In local space the launch stays relative
        // to the object and the shift is unused.
        launch = {Vec3(GetTransform().WorldMatrix() * Vec4(launch.position, 1)) + shift,
                  GetTransform().Rotation() * launch.direction};
    }
    _particles.push_back({
        .position = launch.position,
        .velocity = launch.direction * Pick(random, speed),
        .axis = random.OnUnitSphere(),
        .color =
            colors.empty() ? Color{} : colors[random.Range(0, static_cast<int>(colors.size()))],
        .size = Pick(random, size),
        .angle = Pick(random, rotation),
        .spin = Pick(random, spin),
        .lifetime = Pick(random, lifetime),
    });
}

bool ParticleSystem::IsDone() const {
    return _hasPlayed && !IsPlaying() &&
           std::ranges::none_of(Owner().GetComponentsInChildren<ParticleSystem>(),
                                [](ParticleSystem* each) { return each->IsPlaying(); });
}

}  // namespace Engine
