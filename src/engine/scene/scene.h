#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// A set of object hierarchies that are loaded and unloaded together.
struct Scene {
    /// The build index of the scene that holds the objects kept across loads, and of any scene
    /// outside the build order.
    static constexpr int kNoBuildIndex = -1;

    std::string name;
    int buildIndex = kNoBuildIndex;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace Engine
