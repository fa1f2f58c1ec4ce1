/*
 * Holds the list of disposable objects in context state, where items are added, erased when
 * destroyed, or all destroyed together.
 */
#include "game/weapons/disposable_items.h"

#include "base/context.h"

namespace Trelvane {
namespace {

using Engine::SceneObject;

struct Disposables {
    std::vector<Ref<SceneObject>> items;
};

}  // namespace

const std::vector<Ref<SceneObject>>& DisposableItems::AllDisposables() {
    return State<Disposables>().items;
}

void DisposableItems::AddDisposable(SceneObject& item) {
    State<Disposables>().items.emplace_back(item);
}

void DisposableItems::OnDestroyed(SceneObject& item) {
    std::erase(State<Disposables>().items, Ref(item));
}

void DisposableItems::DestroyAll() {
    // The list is emptied before the first item goes, so that an OnDestroyed call made meanwhile
    // cannot erase from the vector being walked.
    for (const Ref<SceneObject>& item : std::exchange(State<Disposables>().items, {})) {
        if (item) {
            Engine::Destroy(*item);
        }
    }
}

}  // namespace Trelvane
