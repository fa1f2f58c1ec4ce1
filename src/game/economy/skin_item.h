#pragma once

#include "engine/assets/template.h"
#include "game/declarations.h"

namespace Trelvane::Skins {

/// One look for the player's figure.
class SkinItem final : public Engine::Asset {
public:
    /// Both go to the data save.
    bool IsUnlocked() const;
    void SetUnlocked(bool isUnlocked) const;

    int skinId = 0;
    Engine::Template<> skinSceneObject;
    std::shared_ptr<Engine::Sprite> skinSprite;

    BOOST_DESCRIBE_CLASS(SkinItem, (Asset), (skinId, skinSceneObject, skinSprite), (), ())
};

}  // namespace Trelvane::Skins
