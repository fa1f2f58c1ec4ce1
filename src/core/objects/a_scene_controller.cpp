#include "core/objects/a_scene_controller.h"

#include "base/log.h"
#include "engine/scene/scenes.h"

namespace Pelkor::Tools::Runtime {

using namespace Engine;

Promise<Ref<Transform>> ASceneController::LoadSceneAsync(const std::string& sceneName,
                                                         Vec3 position, bool mergeScene) {
    const auto putInPlace = [=](Scene* loaded) -> Ref<Transform> {
        if (loaded->roots.empty()) {
            return nullptr;
        }
        const SceneObject& root = *loaded->roots.front();
        root.GetTransform().SetPosition(position);
        if (mergeScene) {
            Scenes::Merge(*loaded, Scenes::Active());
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
