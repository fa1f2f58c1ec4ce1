#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

/// The material of every mesh on and below its object that has none of its own, so that one line
/// recolours a whole figure.
class Coat : public Component {
public:
    std::shared_ptr<Material> material;

    BOOST_DESCRIBE_CLASS(Coat, (Component), (material), (), ())
};

}  // namespace Engine
