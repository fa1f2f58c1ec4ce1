/*
 * Builds hierarchies from a definition that is either looked up in the library by path or held as
 * a node written in place. Build makes new objects at each call, while Prototype keeps its first
 * result.
 */
#include "engine/assets/object_template.h"

#include "engine/assets/object_builder.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(AssetLibrary& library, std::string path)
    : _library(library), _path(std::move(path)) {
    // "enemies/gunner" gives "gunner". Without a slash rfind returns npos, and npos + 1 wraps to
    // 0, so the whole path becomes the name.
    SetName(_path.substr(_path.rfind('/') + 1));
}

ObjectTemplate::ObjectTemplate(AssetLibrary& library, const DataNode& writtenInPlace)
    : _library(library), _writtenInPlace(writtenInPlace) {
    SetName(writtenInPlace.Key());
}

ObjectTemplate::~ObjectTemplate() = default;

std::unique_ptr<SceneObject> ObjectTemplate::Build() const {
    return ObjectBuilder(*_library).Build(Definition(), Name());
}

const SceneObject& ObjectTemplate::Prototype() const {
    if (!_prototype) {
        _prototype = Build();
    }
    return *_prototype;
}

DataNode ObjectTemplate::Definition() const {
    if (_writtenInPlace) {
        return *_writtenInPlace;
    }
    const std::optional<AssetLibrary::Definition> definition = _library->FindDefinition(_path);
    if (!definition || !IsTemplateType(definition->type.Text())) {
        throw DataError(_path + ".yaml:1: type: expected Template or Scene");
    }
    return definition->node;
}

}  // namespace Engine
