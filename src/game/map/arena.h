#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/physics.h"

/// What the level's colliders mean to those who move, look and shoot among them.
namespace Trelvane::Arena {

inline constexpr std::string_view kWallTag = "Wall";
inline constexpr std::string_view kFinishLineTag = "FinishLine";

/// The layers that block the enemies' sight and stop projectiles.
Engine::LayerMask Obstacles();

/// The nearest wall among the ray's nearest hits.
std::optional<Engine::RayHit> FirstWall(const Engine::Ray& ray,
                                        std::size_t capacity = Engine::Physics::kEveryHit);
std::optional<Engine::RayHit> FirstWallBetween(Vec3 from, Vec3 to);

/// Whether a point is outside every wall by more than rounding could undo. A ray ignores a wall
/// that it starts in, so the player must never come to rest anywhere else.
bool IsClearOfWalls(Vec3 point);

/// The end of a free way, drawn back along it as far as needed to be clear of walls.
Vec3 StopShortOfWalls(Vec3 from, Vec3 to);

}  // namespace Trelvane::Arena
