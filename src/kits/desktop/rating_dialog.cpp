/*
 * Closes the dialog on an answer and passes the button's index, as text, to the first live root
 * object in the loaded scenes that bears the receiver's name.
 */
#include "kits/desktop/rating_dialog.h"

#include "engine/scene/method_call.h"
#include "engine/scene/scenes.h"
#include "kits/desktop/overlay.h"
#include "kits/rating_kit.h"

namespace Kits {
namespace {

Engine::SceneObject* FindReceiver() {
    for (const Engine::Scene* scene : Engine::Scenes::All()) {
        for (const auto& root : scene->roots) {
            // A doomed object is passed over, so a live namesake further on can still get the
            // answer.
            if (root->Name() == RatingKit::kReceiver && !root->IsDoomed()) {
                return &*root;
            }
        }
    }
    return nullptr;
}

}  // namespace

void RatingDialog::Answer(int button) {
    CloseOverlay(Owner());
    if (Engine::SceneObject* receiver = FindReceiver()) {
        Engine::SendMessage(*receiver, RatingKit::kAnswerMethod, {std::to_string(button)});
    }
}

}  // namespace Kits
