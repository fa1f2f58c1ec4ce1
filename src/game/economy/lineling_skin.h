#pragma once

#include "engine/scene/scene_object.h"

namespace Trelvane::Skins {

/// Holds one figure's model, which changes with the equipped skin.
class LinelingSkin : public Engine::Component {
public:
    /// Takes the model in place of all its children, and onto its own layer.
    virtual void SetSkin(Engine::SceneObject& model);

    BOOST_DESCRIBE_CLASS(LinelingSkin, (Component), (), (), ())
};

}  // namespace Trelvane::Skins
