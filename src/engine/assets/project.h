#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// What assets/project.yaml declares for the whole game.
class Project final : public Asset {
public:
    static const Project& Current();

    /// Refuses more layers than a mask can hold.
    void OnFieldsChanged() override;

    std::vector<std::string> scenes;  ///< the build order
    std::vector<std::string> tags;
    std::vector<std::string> layers;  ///< the default one first

    BOOST_DESCRIBE_CLASS(Project, (Asset), (scenes, tags, layers), (), ())
};

}  // namespace Engine
