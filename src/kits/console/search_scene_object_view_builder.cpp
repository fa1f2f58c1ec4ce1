/*
 * Finds scene objects by name or component class and lists them as buttons. `RebuildView` trims
 * the query and puts it in lower case, `Search` walks every scene and sorts the matches, and the
 * first `kMostResults` are shown with their paths.
 */
#include "kits/console/search_scene_object_view_builder.h"

#include "base/log.h"
#include "base/reflection/type_name.h"
#include "base/text/strings.h"
#include "engine/scene/scenes.h"

namespace Kits {
namespace {

using namespace Engine;

// Expects the query in lower case, as only the names are lowered here. An object's name may
// contain it anywhere, but a class name must start with it: for a class named `Landmine`, `land`
// matches and `mine` does not.
bool Matches(const SceneObject& object, const std::string& query) {
    const auto isOfClass = [&](const Component& component) {
        return Strings::ToLower(Reflection::NameOf(typeid(component))).starts_with(query);
    };
    return Strings::ToLower(object.Name()).find(query) != std::string::npos ||
           std::ranges::any_of(object.Components(), isOfClass);
}

std::vector<SceneObject*> Search(const std::string& query) {
    std::vector<SceneObject*> found;
    for (const Scene* scene : Scenes::All()) {
        for (const auto& root : scene->roots) {
            root->ForEachInHierarchy(Inactive::Include, [&](SceneObject& object) {
                // An empty query would match every name, so it lists just the objects without a
                // parent.
                if (query.empty() ? object.Parent() == nullptr : Matches(object, query)) {
                    found.push_back(&object);
                }
            });
        }
    }
    std::erase_if(found, std::mem_fn(&SceneObject::IsHidden));
    // Exact names come first, and the rest keep their order: for `door`, the finds `Door 2`,
    // `Door`, `Doorway` become `Door`, `Door 2`, `Doorway`.
    std::ranges::stable_partition(found, [&](const SceneObject* object) {
        return Strings::ToLower(object->Name()) == query;
    });
    return found;
}

std::string PathTo(const SceneObject* object) {
    // Recurses up to the root, where the null parent ends it with an empty string. For `B` under
    // `A` it gives `A / B / `.
    return object != nullptr ? PathTo(object->Parent()) + object->Name() + " / " : "";
}

std::string LabelOf(const SceneObject& object) {
    return fmt::format("<alpha=#88>{}<alpha=#FF>{}<alpha=#88>{}", PathTo(object.Parent()),
                       object.Name().empty() ? "(unnamed)" : object.Name(),
                       object.IsActiveInHierarchy() ? "" : "  (inactive)");
}

}  // namespace

void SearchSceneObjectViewBuilder::RebuildView() {
    ViewNode& page = ClearView();
    // An edit only stores the text; the search runs at the next rebuild.
    page.AddInput("Name or class", _query, [this](std::string text) { _query = std::move(text); });
    const std::vector<SceneObject*> found = Search(Strings::ToLower(Strings::Trim(_query)));
    for (SceneObject* object : found | std::views::take(kMostResults)) {
        // Holds a `Ref` and not the bare pointer, since the object may be destroyed between this
        // rebuild and the click.
        page.AddButton(LabelOf(*object),
                       [this, data = Ref<Object>(object)] { OnSelectSceneObject(data); });
    }
    if (found.empty()) {
        page.AddResizableText("<alpha=#88>Nothing matches.");
    } else if (found.size() > kMostResults) {
        page.AddResizableText(fmt::format("<alpha=#88>And {} more.", found.size() - kMostResults));
    }
}

void SearchSceneObjectViewBuilder::OnSelectSceneObject(const Ref<Object>& data) {
    Log::Info("{}", data ? "Nothing here can show that object" : "That object is gone");
}

}  // namespace Kits
