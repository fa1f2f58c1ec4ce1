#pragma once

#include "base/maths/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// One line around the silhouette of all opaque meshes on and below its object, except those that
/// have an outline nearer to them.
class Outline : public Component {
public:
    Color color;
    float width = 0.06F;  ///< world units, whatever the objects' scale

    BOOST_DESCRIBE_CLASS(Outline, (Component), (color, width), (), ())
};

}  // namespace Engine
