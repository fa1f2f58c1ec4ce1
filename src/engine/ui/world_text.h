#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/text/lettering.h"

namespace Engine {

/// Shows `text` in the world, aligned about its object's origin, in that object's x and y plane.
class WorldText : public Drawable, public Lettering {
public:
    WorldText() { size = 1; }

    void Draw(DrawQueue& queue) const override;

    bool billboard = false;    ///< faces the camera, and ignores the object's rotation
    std::string sortingLayer;  ///< a name for tools; `order` decides what is drawn over what

    BOOST_DESCRIBE_CLASS(WorldText, (Drawable, Lettering), (billboard, sortingLayer), (), ())
};

}  // namespace Engine
