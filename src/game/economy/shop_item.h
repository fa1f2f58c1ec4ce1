#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane::Shop {

/// One cell of the shop's grid.
class ShopItem final : public Engine::Component {
public:
    void InitItem(const Skins::SkinItem& skin);

    /// These three set what it shows.
    void IsUnlocked(bool isUnlocked);
    void IsSelected(bool isSelected);
    void IsJustUnlocked(bool isJustUnlocked);

    void OnClick() { onClickEvent.Raise(*this); }

    Event<ShopItem&> onClickEvent;
    int skinId = 0;

private:
    Ref<Engine::Animator> _mainAnimator;  ///< the switch "selected"
    Ref<Engine::Image> _skinImg;
    Ref<Engine::Image> _lockedImg;  ///< covers the other while the skin is locked
    Ref<Engine::SceneObject> _notifSceneObject;

    BOOST_DESCRIBE_CLASS(ShopItem, (Component), (skinId, OnClick), (),
                         (_mainAnimator, _skinImg, _lockedImg, _notifSceneObject))
};

}  // namespace Trelvane::Shop
