#pragma once

#include "engine/scene/component.h"

namespace Trelvane::Skins {

class SkinItem;

/// Remembers the equipped skin, and puts it on every figure.
class SkinSystem final : public Engine::Component {
public:
    /// A `skinId`, despite the name.
    int CurrentEquippedSkinIndex() const;

    /// Each active holder gets a copy of the model of its own.
    void Equip(const SkinItem& skin);

    BOOST_DESCRIBE_CLASS(SkinSystem, (Component), (CurrentEquippedSkinIndex), (), ())
};

}  // namespace Trelvane::Skins
