#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Trelvane {

/// Every live projectile and mine, so that none outlasts its run.
class DisposableItems {
public:
    static const std::vector<Ref<Engine::SceneObject>>& AllDisposables();

    static void AddDisposable(Engine::SceneObject& item);
    static void OnDestroyed(Engine::SceneObject& item);
    static void DestroyAll();
};

}  // namespace Trelvane
