#pragma once

#include <string>
#include <vector>

#include "base/promise.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The loaded scenes. A scene named "game" is the file assets/scenes/game.yaml, and the project
/// lists the build order.
namespace Scenes {

/// The scene that was loaded last, where new objects go. An empty one before the first load.
Scene& Active();

/// Every loaded scene, the one of the objects kept across loads last.
std::vector<Scene*> All();

/// The loaded scene of that serial number; null once it has been unloaded or merged.
Scene* Find(std::uint64_t serial);

/// Replaces the loaded scenes at the end of the frame. Throws for an index outside the order.
void Load(int buildIndex);
void Load(std::string name);

/// Loads a scene beside the others at the start of the next frame. The active scene stays the same.
Promise<Scene*> LoadAdditiveAsync(std::string name);

/// Moves the objects of an added scene into another, and forgets that scene.
void Merge(Scene& added, Scene& into);

/// Lets an object, with the whole hierarchy that it is in, outlive its scene.
void KeepAcrossLoads(SceneObject& object);

/// The first component of an active object that passes the test; null when there is none.
Component* FindFirst(bool (*test)(Component&));

/// For the runtime: carries out the load that was asked for. A scene with a mistake in it throws,
/// and leaves the loaded ones as they were.
void FinishLoading();
void UnloadAll();

}  // namespace Scenes

/// Every component that is a `T` in the loaded scenes, in hierarchy order. Objects about to be
/// destroyed are left out, so that what replaces them is found in their place.
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const Scene* scene : Scenes::All()) {
        for (const auto& root : scene->roots) {
            root->ForEachInHierarchy(inactive, [&](const SceneObject& object) {
                const bool isSearched =
                    object.IsActiveInHierarchy() || inactive == Inactive::Include;
                if (isSearched && !object.IsDoomed()) {
                    object.Collect(found);
                }
            });
        }
    }
    return found;
}

/// The first of `FindComponents`, or null. It stops there, so what is looked up often should stand
/// early in its scene.
template <class T>
T* FindComponent() {
    return dynamic_cast<T*>(
        Scenes::FindFirst([](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
}

}  // namespace Engine
