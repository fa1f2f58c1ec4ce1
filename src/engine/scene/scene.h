#pragma once

#include <cstdint>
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
    /// Tells this scene from every other of the run, since a later one may take its address.
    std::uint64_t serial = 0;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace Engine
