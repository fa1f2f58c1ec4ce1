/*
 * Turns a data node into a detached tree of scene objects in two passes. The first walks the node,
 * following a `from` before the entries beside it; it creates, changes and drops objects and
 * components at once, but only notes field values in `_pending`. The second, at the end of Build,
 * reads those values through ObjectReader, when the objects they name are in place. `_positions`
 * maps a component to its record in `_pending`, so one mentioned both in a template and by its
 * user has a single record.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/object_template.h"
#include "engine/assets/project.h"

namespace Engine {
namespace {

// The match is on the exact class, so a component of a derived class is passed over. A null type,
// as from a name that is no registered class, finds nothing.
Component* FindComponentOfClass(const SceneObject& object, const Reflection::ClassType* type) {
    for (Component& component : object.Components()) {
        if (type != nullptr && typeid(component) == type->Id()) {
            return &component;
        }
    }
    return nullptr;
}

SceneObject& FindInherited(SceneObject& object, const std::string& path) {
    SceneObject* found = object.Find(path);
    if (found == nullptr) {
        throw std::invalid_argument(fmt::format("\"{}\" has no \"{}\"", object.Name(), path));
    }
    return *found;
}

void Drop(SceneObject& object, const std::string& name) {
    // A component wins over a descendant of the same name. The descendant is looked for only when
    // the object has no such component, and FindInherited throws when that fails too.
    if (const Component* component = FindComponentOfClass(object, Reflection::Types().Find(name))) {
        object.Detach(*component);
    } else {
        FindInherited(object, name).Detach();
    }
}

const std::string& ReadTag(const DataNode& entry) {
    const std::vector<std::string>& tags = Project::Current().tags;
    if (std::ranges::find(tags, entry.Text()) == tags.end()) {
        entry.Fail(fmt::format("the project has no tag \"{}\"", entry.Text()));
    }
    return entry.Text();
}

/// Runs a step, and lays whatever it throws at the node's door.
template <class Step>
void Blame(const DataNode& node, Step step) {
    try {
        step();
    } catch (const std::logic_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Build(const DataNode& node, std::string name) {
    auto root = std::make_unique<SceneObject>(std::move(name));
    Apply(node, {*root, *root, 0});
    // This replaces the name passed in. ApplyEntry accepts a `name` at the top of a template but
    // ignores it, so the outermost node decides.
    if (const std::optional<DataNode> ownName = node.Find("name")) {
        root->SetName(ownName->Text());
    }
    // `without` may have dropped a component after it was mentioned, which leaves its reference
    // empty. Erasing shifts the records, so the indexes in `_positions` no longer hold and Mention
    // must not be called from here on.
    std::erase_if(_pending, [](const PendingComponent& each) { return !each.component; });
    for (const PendingComponent& pending : _pending) {
        ReadFields(pending);
    }
    // A loop of its own, so that no component is finished before the fields of all of them are
    // read.
    for (const PendingComponent& pending : _pending) {
        Component& component = *pending.component;
        Finish(pending.lastMention, Reflection::Types().ClassOf(component),
               Reflection::InstanceOf(component));
    }
    return root;
}

void ObjectBuilder::Apply(const DataNode& node, const Target& target) {
    if (const std::optional<DataNode> from = node.Find("from")) {
        ApplyTemplate(*from, target);
    }
    for (const DataNode& entry : node.Entries()) {
        Blame(entry, [&] { ApplyEntry(entry, target); });
    }
}

void ObjectBuilder::ApplyEntry(const DataNode& entry, const Target& target) {
    const std::string& key = entry.Key();
    SceneObject& object = target.object;
    if (std::isupper(static_cast<unsigned char>(key[0])) != 0) {
        ApplyComponent(entry, target);
    } else if (key == "position" || key == "rotation" || key == "scale") {
        // These are fields of the Transform, so they wait in its record like those of any other
        // component, and a later layer can still replace them.
        Assign(entry, Mention(entry, object.GetTransform()), target.fileRoot);
    } else if (key == "tag") {
        object.SetTag(entry.IsNull() ? "" : ReadTag(entry));
    } else if (key == "layer") {
        object.SetLayer(LayerNamed(entry.Text()));
    } else if (key == "active") {
        object.SetActive(ReadBoolean(entry));
    } else if (key == "hidden") {
        object.SetHideFlags(ReadBoolean(entry) ? HideFlags::HideInHierarchy : HideFlags::None);
    } else if (key == "children") {
        for (const DataNode& child : entry.Entries()) {
            AddChild(child, target);
        }
    } else if (key == "overrides") {
        for (const DataNode& change : entry.Entries()) {
            Blame(change, [&] {
                // The file root stays that of the file the override is written in, so a path
                // starting with "/" there does not lead to the top of the template that supplied
                // the object.
                Apply(change,
                      {FindInherited(object, change.Key()), target.fileRoot, target.fromDepth});
            });
        }
    } else if (key == "without") {
        for (const DataNode& name : entry.Items()) {
            Drop(object, name.Text());
        }
    } else if (key != "from" && ((key != "type" && key != "name") || &object != &target.fileRoot)) {
        entry.Fail("an object has no such property");
    }
}

void ObjectBuilder::ApplyTemplate(const DataNode& from, const Target& target) {
    const AssetLibrary::Definition definition = FollowFrom(from, target.fromDepth);
    if (!ObjectTemplate::IsTemplateType(definition.type.Text())) {
        from.Fail(fmt::format("\"{}\" is no template", from.Text()));
    }
    // The object becomes the file root for the template's own entries, wherever it stands in the
    // larger tree. The depth counts nested templates: 0 for the outermost node, 1 inside its
    // `from`, 2 inside that one's.
    Apply(definition.node, {target.object, target.object, target.fromDepth + 1});
}

void ObjectBuilder::ApplyComponent(const DataNode& entry, const Target& target) {
    const Reflection::ClassType* type = Reflection::Types().Find(entry.Key());
    if (type == nullptr) {
        entry.Fail("there is no such component");
    }
    Component* inherited = FindComponentOfClass(target.object, type);
    PendingComponent& pending =
        Mention(entry, inherited != nullptr ? *inherited : target.object.AddComponent(*type));
    for (const DataNode& field : entry.Entries()) {
        Assign(field, pending, target.fileRoot);
    }
}

void ObjectBuilder::AddChild(const DataNode& entry, const Target& target) {
    const auto siblings = target.object.Children();
    if (std::ranges::find(siblings, entry.Key(), &SceneObject::Name) != siblings.end()) {
        entry.Fail("a child of this name is inherited: change it under `overrides`");
    }
    SceneObject& child = target.object.Attach(std::make_unique<SceneObject>(entry.Key()));
    Apply(entry, {child, target.fileRoot, target.fromDepth});
}

void ObjectBuilder::Assign(const DataNode& entry, PendingComponent& pending,
                           SceneObject& fileRoot) {
    // An overridden value is never read, so it may name an object that has since been dropped.
    if (!entry.IsMap()) {
        // With `maxHp: 5` from a template and `maxHp: 2` from its user, the first is erased and
        // only 2 is read. A map is added behind the earlier values instead, and ReadFields goes
        // through them in turn.
        std::erase_if(pending.assignments, [&](const Assignment& earlier) {
            return Strings::AreSpelledAlike(earlier.entry.Key(), entry.Key());
        });
    }
    pending.assignments.push_back({entry, fileRoot});
}

ObjectBuilder::PendingComponent& ObjectBuilder::Mention(const DataNode& node,
                                                        Component& component) {
    // The current size is the index a new record will get; for a known component try_emplace
    // ignores it and returns the stored one. The returned reference lasts until a new component is
    // mentioned, since `_pending` may then move.
    const auto [position, isNew] = _positions.try_emplace(component, _pending.size());
    if (isNew) {
        _pending.push_back({component, node, {}});
    }
    PendingComponent& pending = _pending[position->second];
    pending.lastMention = node;
    return pending;
}

void ObjectBuilder::ReadFields(const PendingComponent& pending) {
    Component& component = *pending.component;
    const Reflection::ClassType& type = Reflection::Types().ClassOf(component);
    for (const Assignment& assignment : pending.assignments) {
        // The reader is made per assignment because the values of one component may come from
        // several files, each with its own root.
        ObjectReader(_library, component.Owner(), *assignment.fileRoot)
            .ReadField(assignment.entry, type, Reflection::InstanceOf(component));
    }
}

}  // namespace Engine
