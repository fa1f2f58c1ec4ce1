#pragma once

#include <memory>
#include <optional>

#include "base/data/data_node.h"
#include "base/ref.h"
#include "engine/assets/asset.h"

namespace Engine {

class AssetLibrary;
class SceneObject;

/// A hierarchy of objects written as data (see `ObjectBuilder`), and read on first use. Fields
/// hold one as a `Template<T>`.
class ObjectTemplate final : public Asset {
public:
    /// A piece of a scene in a file of its own. It may name objects of that scene, so it is only
    /// ever built through a `from`.
    static constexpr std::string_view kFragmentType = "Fragment";

    /// Whether a file of that `type` describes objects.
    static bool IsTemplateType(std::string_view type) {
        return type == "Template" || type == "Scene" || type == kFragmentType;
    }

    ObjectTemplate(AssetLibrary& library, std::string path);
    ObjectTemplate(AssetLibrary& library, const DataNode& writtenInPlace);
    ~ObjectTemplate() override;

    /// A fresh hierarchy outside any scene.
    std::unique_ptr<SceneObject> Build() const;

    /// The hierarchy that copies are made from, built once.
    const SceneObject& Prototype() const;

    /// Throws a `DataError` that points at the template.
    [[noreturn]] void Fail(std::string_view problem) const { Definition().Fail(problem); }

private:
    DataNode Definition() const;

    Ref<AssetLibrary> _library;  ///< a package may be unloaded while its templates are held
    std::string _path;
    std::optional<DataNode> _writtenInPlace;
    mutable std::unique_ptr<SceneObject> _prototype;

    BOOST_DESCRIBE_CLASS(ObjectTemplate, (Asset), (), (), ())
};

}  // namespace Engine
