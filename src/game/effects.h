#pragma once

#include "engine/assets/template.h"
#include "game/declarations.h"

namespace Trelvane {

using EffectTemplate = Engine::Template<Engine::ParticleSystem>;

/// Plays a copy of an effect, which removes itself once it has run out. Null for an unset template.
Engine::ParticleSystem* PlayEffect(const EffectTemplate& effect, Vec3 position,
                                   std::optional<Quat> rotation = std::nullopt);

/// The rotation of an effect that sprays out of a wall along its own forward axis.
Quat FacingOutOfWall(Vec3 normal);

}  // namespace Trelvane
