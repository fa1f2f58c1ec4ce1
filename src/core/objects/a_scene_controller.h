#pragma once

#include "base/promise.h"
#include "engine/scene/transform.h"

namespace Pelkor::Tools::Runtime {

/// The base of a component on the first root of a scene that is loaded beside the others.
class ASceneController : public Engine::Component {
public:
    /// Called once the scene is in place.
    virtual void InitScene() = 0;

    /// Resolves with the scene's first root, moved to the position; with an unset handle when the
    /// scene has none, or could not be loaded, which is logged. It never rejects. A merged scene
    /// joins the one that was active at the call.
    static Promise<Ref<Engine::Transform>> LoadSceneAsync(const std::string& sceneName,
                                                          Vec3 position, bool mergeScene);
    static Promise<Ref<Engine::Transform>> LoadSceneAsync(const std::string& sceneName,
                                                          bool mergeScene) {
        return LoadSceneAsync(sceneName, Vec3(0), mergeScene);
    }

    BOOST_DESCRIBE_CLASS(ASceneController, (Component), (), (), ())
};

}  // namespace Pelkor::Tools::Runtime
