#pragma once

#include "engine/assets/asset_reader.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct MethodCall;

/// Reads the fields of a component, which may name other objects and wire calls to them.
///
/// A name is looked for below the component's own object, then below each of its ancestors in turn,
/// so the nearest bearer wins; further names narrow it down, as in "Shop/Close". A path may also
/// begin with "." for the object itself, ".." for its parent or "/" for the top of the file that it
/// is written in. A field that wants a component takes the named object's.
class ObjectReader final : public AssetReader {
public:
    ObjectReader(AssetLibrary& library, SceneObject& self, SceneObject& fileRoot)
        : AssetReader(library), _self(self), _fileRoot(fileRoot) {}

    void Read(const DataNode& node, const Reflection::Type& type, void* address) override;
    Reflection::Value ReadValue(const DataNode& node, const Reflection::ValueType& type) override;

private:
    SceneObject& ReadObject(const DataNode& path) const;
    SceneObject* FindNearest(const std::string& name) const;
    MethodCall ReadCall(const DataNode& node);

    SceneObject& _self;
    SceneObject& _fileRoot;
};

}  // namespace Engine
