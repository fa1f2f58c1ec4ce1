#pragma once

#include <span>

#include "engine/scene/scene_object.h"
#include "engine/ui/widget_group.h"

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

/// A hidden screen is switched off too: it costs nothing, and its entrance plays at each showing.
inline void ShowScreen(Engine::WidgetGroup& screen, bool shown) {
    screen.SetShown(shown);
    screen.Owner().SetActive(shown);
}

}  // namespace Trelvane::Ui
