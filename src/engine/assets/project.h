#pragma once

#include "base/ordered_map.h"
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
    std::vector<std::string> layers;             ///< the default one first
    OrderedMap<std::string, int> sortingLayers;  ///< names for the `order` of what is drawn

    BOOST_DESCRIBE_CLASS(Project, (Asset), (scenes, tags, layers, sortingLayers), (), ())
};

}  // namespace Engine
