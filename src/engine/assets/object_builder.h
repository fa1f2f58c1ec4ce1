#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset_reader.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Builds a hierarchy of objects, outside any scene, from a map such as this:
///
///     from: enemies/gunner        # start as that template; all the rest overrides it
///     tag: Enemy                  # also: name, layer, active, hidden
///     position: [0, 4, 0]         # also: rotation, scale
///     Enemy: {maxHp: 2}           # a capital letter: a component, added or changed
///     without: [Shield, Hat]      # inherited components and descendants to drop
///     overrides: {Gun: {scale: 2}}    # inherited descendants to change
///     children: {Plume: {position: [0, 0, -2]}}
///
/// All objects and components exist before any field is read, so fields may name what comes later.
class ObjectBuilder final : private AssetReader {
public:
    explicit ObjectBuilder(AssetLibrary& library) : AssetReader(library), _library(library) {}

    std::unique_ptr<SceneObject> Build(const DataNode& node, std::string name);

private:
    /// The object being described, and how the description was reached.
    struct Target {
        SceneObject& object;
        SceneObject& fileRoot;
        int fromDepth;
    };

    struct Assignment {
        DataNode entry;
        Ref<SceneObject> fileRoot;
    };

    struct PendingComponent {
        Ref<Component> component;
        DataNode lastMention;
        std::vector<Assignment> assignments;
    };

    void Apply(const DataNode& node, const Target& target);
    void ApplyEntry(const DataNode& entry, const Target& target);
    void ApplyTemplate(const DataNode& from, const Target& target);
    void ApplyComponent(const DataNode& entry, const Target& target);
    void AddChild(const DataNode& entry, const Target& target);
    void Assign(const DataNode& entry, PendingComponent& pending, SceneObject& fileRoot);
    PendingComponent& Mention(const DataNode& node, Component& component);
    void ReadFields(const PendingComponent& pending);

    AssetLibrary& _library;
    std::vector<PendingComponent> _pending;
    std::map<Ref<Component>, std::size_t> _positions;
};

}  // namespace Engine
