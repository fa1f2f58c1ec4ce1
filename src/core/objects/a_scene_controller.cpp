#include "core/objects/a_scene_controller.h"

#include "base/log.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Tools::Runtime {

using namespace Engine;

namespace {

/// Into the scene that was active when the load began. Should another have replaced it meanwhile,
/// the loaded scene stays on its own rather than join one that it was never meant for.
void MergeInto(Scene& loaded, std::uint64_t serial) {
    if (Scene* into = Scenes::Find(serial)) {
        Scenes::Merge(loaded, *into);
    } else {
        Log::Warning("The scene {} stays on its own: the scene that it was to join has gone",
                     loaded.name);
    }
}

}  // namespace

Promise<Ref<Transform>> ASceneController::LoadSceneAsync(const std::string& sceneName,
                                                         Vec3 position, bool mergeScene) {
    const std::uint64_t activeAtStart = Scenes::Active().serial;
    const auto putInPlace = [=](Scene* loaded) -> Ref<Transform> {
        if (loaded->roots.empty()) {
            return nullptr;
        }
        const SceneObject& root = *loaded->roots.front();
        root.GetTransform().SetPosition(position);
        if (mergeScene) {
            MergeInto(*loaded, activeAtStart);
        }
        if (auto* controller = root.GetComponent<ASceneController>()) {
            controller->InitScene();
        }
        return root.GetTransform();
    };
    return Scenes::LoadAdditiveAsync(sceneName)
        .Then(putInPlace)
        .Catch([](const std::exception_ptr& error) {
            Log::Error("{}", Log::MessageOf(error));
            return Ref<Transform>();
        });
}

}  // namespace Pelkor::Tools::Runtime
