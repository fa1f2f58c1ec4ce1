#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"

namespace Kits {

/// Shows the template at that path as a phone shows a native view: whichever scene is loaded.
template <class T = Engine::SceneObject>
T& OpenOverlay(const std::string& path) {
    T& view = Engine::Template<T>(Engine::Assets::Load<Engine::ObjectTemplate>(path)).Instantiate();
    if constexpr (std::same_as<T, Engine::SceneObject>) {
        Engine::Scenes::KeepAcrossLoads(view);
    } else {
        Engine::Scenes::KeepAcrossLoads(view.Owner());
    }
    return view;
}

/// For a moment longer, taps do not reach what lay beneath the view.
inline void CloseOverlay(Engine::SceneObject& view) {
    constexpr float kShieldLifetime = 1;  ///< game seconds; it lets taps through sooner
    Engine::Destroy(view);
    Engine::Destroy(OpenOverlay("ads/tap_shield"), kShieldLifetime);
}

}  // namespace Kits
