/*
 * Starts effects from templates and works out how to turn them away from a wall.
 */
#include "game/effects.h"

#include "engine/particles/particle_system.h"

namespace Trelvane {

Engine::ParticleSystem* PlayEffect(const EffectTemplate& effect, Vec3 position,
                                   std::optional<Quat> rotation) {
    if (!effect) {
        return nullptr;
    }
    Engine::ParticleSystem& copy = effect.Instantiate({position, rotation});
    copy.destroyWhenDone = true;
    copy.Play();
    // Good for adjusting the effect now, not for keeping, as the copy removes itself.
    return &copy;
}

Quat FacingOutOfWall(Vec3 normal) {
    // Back serves as the up direction, so a normal pointing straight up or down is not parallel to
    // it.
    return Math::LookRotation(normal, Math::kBack);
}

}  // namespace Trelvane
