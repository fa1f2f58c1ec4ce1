/*
 * Chooses a level's material: regular levels cycle through five environments in blocks, while gold
 * and the remaining modes have one each.
 */
#include "game/map/environment_item.h"

#include <fmt/format.h>

#include "game/map/map_generator.h"

namespace Trelvane::Map::Environment {
namespace {

constexpr int kRegularEnvironments = 5;

}  // namespace

std::shared_ptr<Engine::Material> EnvironmentItem::GetMaterialByLevel(GameMode mode,
                                                                      int level) const {
    // Level 1 looks regular whatever the mode.
    if (level == 1 || mode == GameMode::REGULAR) {
        // Levels 1 to 5 give block 0 and level 6 gives 1; level 26 gives 5, which wraps to 0.
        const int block = (level - 1) / MapGenerator::BOSS_MILESTONE_COUNT;
        return regularLevelMaterials.at(block % kRegularEnvironments);
    }
    return mode == GameMode::GOLD ? goldLevelMaterial : bossLevelMaterial;
}

void EnvironmentItem::OnFieldsChanged() {
    if (std::ssize(regularLevelMaterials) < kRegularEnvironments) {
        throw std::invalid_argument(
            fmt::format("\"{}\" needs {} regularLevelMaterials", Name(), kRegularEnvironments));
    }
}

}  // namespace Trelvane::Map::Environment
