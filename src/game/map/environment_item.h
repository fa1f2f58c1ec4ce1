#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "game/flow/game_mode.h"

namespace Trelvane::Map::Environment {

/// What one of the chunks' materials becomes in each environment.
class EnvironmentItem final : public Engine::Asset {
public:
    /// The regular environments take turns, a block of levels each. Null keeps the chunk's own.
    std::shared_ptr<Engine::Material> GetMaterialByLevel(GameMode mode, int level) const;

    /// Refuses too few regular materials.
    void OnFieldsChanged() override;

    std::string referenceName;  ///< of the material that it replaces
    std::shared_ptr<Engine::Material> goldLevelMaterial;
    std::vector<std::shared_ptr<Engine::Material>> regularLevelMaterials;
    std::shared_ptr<Engine::Material> bossLevelMaterial;

    BOOST_DESCRIBE_CLASS(EnvironmentItem, (Asset),
                         (referenceName, goldLevelMaterial, regularLevelMaterials,
                          bossLevelMaterial),
                         (), ())
};

}  // namespace Trelvane::Map::Environment
