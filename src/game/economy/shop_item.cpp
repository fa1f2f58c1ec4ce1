/*
 * Draws one cell from a skin, giving both images the same sprite and switching the locked one on
 * or off. It keeps only the skin's id, so its owner must call again when the skin's state changes.
 */
#include "game/economy/shop_item.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/economy/skin_item.h"

namespace Trelvane::Shop {

void ShopItem::InitItem(const Skins::SkinItem& skin) {
    skinId = skin.skinId;
    _skinImg->sprite = skin.skinSprite;
    _lockedImg->sprite = skin.skinSprite;
    IsUnlocked(skin.IsUnlocked());
}

void ShopItem::IsUnlocked(bool isUnlocked) {
    _lockedImg->Owner().SetActive(!isUnlocked);
}

void ShopItem::IsSelected(bool isSelected) {
    _mainAnimator->SetBool("selected", isSelected);
}

void ShopItem::IsJustUnlocked(bool isJustUnlocked) {
    _notifSceneObject->SetActive(isJustUnlocked);
}

}  // namespace Trelvane::Shop
