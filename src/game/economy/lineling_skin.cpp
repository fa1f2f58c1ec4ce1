/*
 * Swaps the model under a holder: the other children are destroyed at once, then the new one is
 * attached, centred and put on the holder's layer with all its parts.
 */
#include "game/economy/lineling_skin.h"

namespace Trelvane::Skins {

void LinelingSkin::SetSkin(Engine::SceneObject& model) {
    // Gathered first, so that no child is destroyed while the children are being walked.
    std::vector<Engine::SceneObject*> previous;
    for (Engine::SceneObject& child : Owner().Children()) {
        if (&child != &model) {
            previous.push_back(&child);
        }
    }
    for (Engine::SceneObject* child : previous) {
        Engine::DestroyNow(*child);
    }
    model.SetParent(&Owner(), Engine::Keep::LocalPlacement);
    model.GetTransform().SetLocalPosition(Vec3(0));
    model.GetTransform().SetLocalRotation(Math::kNoRotation);
    for (Engine::Transform* part : model.GetComponentsInChildren<Engine::Transform>()) {
        part->Owner().SetLayer(Owner().GetLayer());
    }
}

}  // namespace Trelvane::Skins
