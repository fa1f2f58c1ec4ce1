/*
 * Keeps the list of loaded scenes, whose first is the active one, and beside it the scene of
 * objects kept across loads. A plain load just records a name, and the replacement happens when
 * loading is finished. An additive load is put off as a task and appends its scene, leaving the
 * active one in place. Both build the contents as a prototype first and then move its children
 * into a new scene.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <list>
#include <optional>

#include <fmt/format.h>

#include "base/context.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_template.h"
#include "engine/assets/project.h"
#include "engine/routines/tasks.h"
#include "engine/scene/lifecycle.h"

namespace Engine::Scenes {
namespace {

struct Loaded {
    // A list, because objects point to their scene and its address must survive the loading of
    // others. It starts with one empty scene, so that there is an active one before the first
    // load.
    std::list<Scene> scenes{1};
    Scene kept{.name = "Kept across loads"};
    std::optional<std::string> requested;
    std::uint64_t lastSerial = 0;
};

void DestroyObjectsOf(Scene& scene) {
    while (!scene.roots.empty()) {
        // The front is read anew each time, since the last calls of a destroyed object may change
        // the roots.
        DestroyNow(*scene.roots.front());
    }
}

int BuildIndexOf(const std::string& name) {
    const std::vector<std::string>& order = Project::Current().scenes;
    const auto found = std::ranges::find(order, name);
    return found == order.end() ? Scene::kNoBuildIndex : static_cast<int>(found - order.begin());
}

std::unique_ptr<SceneObject> Build(const std::string& name) {
    return Assets::Load<ObjectTemplate>("scenes/" + name)->Build();
}

/// Makes a scene of the children of a built scene file, and wakes them all together.
Scene& Add(const std::string& name, SceneObject& contents) {
    auto& loaded = State<Loaded>();
    Scene& scene = loaded.scenes.emplace_back(Scene{name, BuildIndexOf(name), ++loaded.lastSerial});
    std::vector<Component*> components;
    // Detaching shortens the list of children, so the view is taken afresh for each root. Hooks
    // wait until all roots are in place and can therefore find one another's objects.
    while (!contents.Children().empty()) {
        SceneObject& root =
            SceneObject::Place(contents.Children().front().Detach(), scene, nullptr);
        std::ranges::copy(Lifecycle::BehavioursOf(root), std::back_inserter(components));
    }
    State<Lifecycle>().Awaken(components);
    return scene;
}

Component* FindFirstIn(const SceneObject& object, bool (*test)(Component&)) {
    // Skips the whole branch. The object's own switch is enough, as the descent has already passed
    // its ancestors.
    if (!object.IsActive() || object.IsDoomed()) {
        return nullptr;
    }
    for (Component& component : object.Components()) {
        if (test(component)) {
            return &component;
        }
    }
    for (const SceneObject& child : object.Children()) {
        if (Component* found = FindFirstIn(child, test)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Scene& Active() {
    return State<Loaded>().scenes.front();
}

std::vector<Scene*> All() {
    auto& loaded = State<Loaded>();
    std::vector<Scene*> all;
    for (Scene& scene : loaded.scenes) {
        all.push_back(&scene);
    }
    // Comes last, so a search prefers objects of the loaded scenes to kept ones.
    all.push_back(&loaded.kept);
    return all;
}

Scene* Find(std::uint64_t serial) {
    std::list<Scene>& scenes = State<Loaded>().scenes;
    const auto found = std::ranges::find(scenes, serial, &Scene::serial);
    return found != scenes.end() ? &*found : nullptr;
}

void Load(int buildIndex) {
    const std::vector<std::string>& order = Project::Current().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(order)) {
        throw std::out_of_range(fmt::format("The build order has no scene {}", buildIndex));
    }
    Load(order[buildIndex]);
}

void Load(std::string name) {
    State<Loaded>().requested = std::move(name);
}

Promise<Scene*> LoadAdditiveAsync(std::string name) {
    // The built prototype is a temporary that lives until the addition has returned, by which time
    // its children have moved out.
    return Tasks::Delay(0).Then([name = std::move(name)] { return &Add(name, *Build(name)); });
}

void Merge(Scene& added, Scene& into) {
    if (&added == &into || &added == &Active()) {
        throw std::logic_error("Only an added scene can be merged into another");
    }
    // Each move takes the front root out of this scene, which ends the loop.
    while (!added.roots.empty()) {
        added.roots.front()->MoveToScene(into);
    }
    // Compared by address, since two scenes may share a name. The reference to the added scene is
    // dead afterwards.
    State<Loaded>().scenes.remove_if([&](const Scene& each) { return &each == &added; });
}

void KeepAcrossLoads(SceneObject& object) {
    // The whole hierarchy moves, because a scene owns roots and not single descendants.
    object.Root().MoveToScene(State<Loaded>().kept);
}

Component* FindFirst(bool (*test)(Component&)) {
    for (const Scene* scene : All()) {
        for (const auto& root : scene->roots) {
            if (Component* found = FindFirstIn(*root, test)) {
                return found;
            }
        }
    }
    return nullptr;
}

void FinishLoading() {
    auto& loaded = State<Loaded>();
    // Cleared before any hook runs, so a load requested during this one stays for the next call.
    const std::optional<std::string> name = std::exchange(loaded.requested, std::nullopt);
    if (!name) {
        return;
    }
    // Built before anything is destroyed: if this throws, the old scenes are still there.
    const auto contents = Build(*name);
    // The active scene goes last, since it receives whatever the others' last calls create.
    std::ranges::for_each(loaded.scenes | std::views::reverse, DestroyObjectsOf);
    // Leaves no active scene until the addition below puts the new one at the front.
    loaded.scenes.clear();
    Add(*name, *contents);
}

void UnloadAll() {
    const auto hasObjects = [](const Scene* scene) { return !scene->roots.empty(); };
    // Repeated until all are empty, since last calls may create objects in a scene that was
    // already cleared.
    while (std::ranges::any_of(All(), hasObjects)) {
        for (Scene* scene : All()) {
            DestroyObjectsOf(*scene);
        }
    }
    State<Lifecycle>().RunDestruction();
}

}  // namespace Engine::Scenes
