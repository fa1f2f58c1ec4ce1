#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace Trelvane::Ui {

using Objects = std::vector<Ref<Engine::SceneObject>>;

/// Shows that many icons from the front, and hides the rest.
inline void ShowFirst(std::span<const Ref<Engine::SceneObject>> icons, int count) {
    for (const Ref<Engine::SceneObject>& icon : icons) {
        icon->SetActive(count-- > 0);
    }
}

/// Shows the one at the index, and hides the rest.
inline void ShowOnly(std::span<const Ref<Engine::SceneObject>> choices, int index) {
    for (const Ref<Engine::SceneObject>& choice : choices) {
        choice->SetActive(index-- == 0);
    }
}

}  // namespace Trelvane::Ui
