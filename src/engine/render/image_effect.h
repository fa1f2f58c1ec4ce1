#pragma once

#include "engine/scene/component.h"

namespace Engine {

class RenderTarget;

/// A full-screen effect on the main camera's object. The enabled ones get the camera's picture one
/// after another, before the interface is drawn.
class ImageEffect : public Component {
public:
    /// Must fill the destination, usually with `destination.Blit(source, material)`.
    virtual void OnRenderImage(const RenderTarget& source, RenderTarget& destination) = 0;

    BOOST_DESCRIBE_CLASS(ImageEffect, (Component), (), (), ())
};

}  // namespace Engine
