/*
 * Saves the id of the equipped skin, then dresses the figures found at that moment; the same call
 * does not reach one that appears later.
 */
#include "game/economy/skin_system.h"

#include "engine/scene/scenes.h"
#include "game/economy/lineling_skin.h"
#include "game/economy/skin_item.h"
#include "game/saved_number.h"

namespace Trelvane::Skins {
namespace {

const SavedNumber kEquipped{"CURRENT_EQUIP_SKIN"};

}  // namespace

int SkinSystem::CurrentEquippedSkinIndex() const {
    return kEquipped.Get();
}

void SkinSystem::Equip(const SkinItem& skin) {
    kEquipped.Set(skin.skinId);
    for (LinelingSkin* holder : Engine::FindComponents<LinelingSkin>()) {
        // Instantiated inside the loop because SetSkin reparents the model it is given.
        holder->SetSkin(skin.skinSceneObject.Instantiate());
    }
}

}  // namespace Trelvane::Skins
