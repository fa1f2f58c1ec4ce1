#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/text/lettering.h"

namespace Engine {

/// Shows `text` in the world, aligned about its object's origin, in that object's x and y plane.
class WorldText : public Drawable, public Lettering {
public:
    WorldText() { size = 1; }

    void Draw(DrawQueue& queue) const override;

    bool billboard = false;  ///< faces the camera, and ignores the object's rotation

    BOOST_DESCRIBE_CLASS(WorldText, (Drawable, Lettering), (billboard), (), ())
};

}  // namespace Engine
