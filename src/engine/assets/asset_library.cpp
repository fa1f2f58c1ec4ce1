/*
 * Turns paths into shared assets. `Find` answers from what is loaded, else tries `Read` for YAML
 * and then `Import` for other formats, and keeps what either gives. Reading an asset can call
 * `Find` again for those it refers to, so loading goes depth first and `_beingRead` holds the
 * paths now open. Files once parsed and assets once loaded stay as they are, so a source has to be
 * added before the paths that it should override are used.
 */
#include "engine/assets/asset_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/reflection/type_registry.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/object_template.h"
#include "engine/scene/scene_object.h"
#include "platform/yaml.h"

namespace Engine {
namespace {

constexpr std::string_view kYaml = ".yaml";

std::string LastPartOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

bool Is(const Asset& asset, const std::type_info& wanted) {
    return Reflection::Types().ClassOf(asset).Is(wanted);
}

/// Keeps a path in a set for as long as it lives.
class Mark {
public:
    // The path must not be in the set yet, or it would be erased while an outer mark still needs
    // it. Other paths may come and go, as a set's iterators outlast that.
    Mark(std::set<std::string>& paths, const std::string& path)
        : _paths(paths), _position(paths.insert(path).first) {}
    Mark(const Mark&) = delete;
    ~Mark() { _paths.erase(_position); }

private:
    std::set<std::string>& _paths;
    std::set<std::string>::iterator _position;
};

}  // namespace

void AssetLibrary::AddSource(std::shared_ptr<const AssetSource> source) {
    _sources.insert(_sources.begin(), std::move(source));
}

std::shared_ptr<Asset> AssetLibrary::Find(const std::string& path, const std::type_info& wanted) {
    // One path can hold assets of several classes, so a hit also needs the right class; the
    // `static_pointer_cast` in the callers relies on it.
    for (auto [known, end] = _byPath.equal_range(path); known != end; ++known) {
        if (Is(*known->second, wanted)) {
            return known->second;
        }
    }
    std::shared_ptr<Asset> asset = Read(path, wanted);
    if (!asset) {
        asset = Import(path, wanted);
    }
    // Kept only once complete, and so after the assets it needed. A miss is not remembered and is
    // looked up afresh next time.
    if (asset) {
        _byPath.emplace(path, asset);
        _loaded.push_back(asset);
    }
    return asset;
}

std::optional<AssetLibrary::Definition> AssetLibrary::FindDefinition(const std::string& path) {
    if (const std::optional<DataNode> file = ParseFile(path); file && !file->Find("each")) {
        const std::optional<DataNode> type = file->Find("type");
        if (!type) {
            file->Fail("a file must begin with its `type`, or with `each` for a file of several");
        }
        return Definition{*file, *type};
    }
    // When "materials/fen/wall" has no file of its own, materials/fen.yaml is tried for an entry
    // `wall`, whose own `type` outranks the file's `each`.
    const std::optional<DataNode> file = ParseFile(path.substr(0, path.rfind('/')));
    const std::optional<DataNode> each = file ? file->Find("each") : std::nullopt;
    const std::optional<DataNode> entry = each ? file->Find(LastPartOf(path)) : std::nullopt;
    if (!entry) {
        return std::nullopt;
    }
    return Definition{*entry, entry->Find("type").value_or(*each)};
}

std::vector<std::string> AssetLibrary::CheckEverything() {
    std::vector<std::string> mistakes;
    for (const auto& source : _sources) {
        for (const std::string& file : source->List()) {
            try {
                Check(file);
            } catch (const DataError& error) {
                mistakes.emplace_back(error.what());
            }
        }
    }
    return mistakes;
}

const AssetSource* AssetLibrary::SourceOf(const std::string& file) const {
    const auto found =
        std::ranges::find_if(_sources, [&](const auto& each) { return each->Has(file); });
    return found == _sources.end() ? nullptr : found->get();
}

std::optional<DataNode> AssetLibrary::ParseFile(const std::string& path) {
    if (const auto parsed = _parsedFiles.find(path); parsed != _parsedFiles.end()) {
        return parsed->second;
    }
    const std::string file = path + std::string(kYaml);
    const AssetSource* source = SourceOf(file);
    if (source == nullptr) {
        return std::nullopt;
    }
    // A parse that throws leaves no entry behind, since the right side is evaluated first; the
    // next request parses the file again.
    return _parsedFiles[path] = Platform::ParseYaml(source->Read(file), file);
}

std::shared_ptr<Asset> AssetLibrary::Read(const std::string& path, const std::type_info& wanted) {
    if (wanted == typeid(ObjectTemplate)) {
        // Not even parsed until it is used: a deck names far more chunks than one level needs.
        const bool exists = SourceOf(path + std::string(kYaml)) != nullptr || FindDefinition(path);
        return exists ? std::make_shared<ObjectTemplate>(*this, path) : nullptr;
    }
    const std::optional<Definition> definition = FindDefinition(path);
    if (!definition) {
        return nullptr;
    }
    if (ObjectTemplate::IsTemplateType(definition->type.Text())) {
        return wanted == typeid(Asset) ? Read(path, typeid(ObjectTemplate)) : nullptr;
    }
    const Reflection::ClassType& type = AssetReader::AssetClassNamed(definition->type);
    if (!type.Is(wanted)) {
        return nullptr;
    }
    // If one asset needs a second and that needs the first, the repeated request finds nothing
    // loaded yet and lands here, where it would otherwise recurse without end.
    if (_beingRead.contains(path)) {
        definition->node.Fail(fmt::format("\"{}\" needs itself to be loaded", path));
    }
    const Mark mark(_beingRead, path);
    return AssetReader(*this).ReadAsset(definition->node, type, LastPartOf(path));
}

std::shared_ptr<Asset> AssetLibrary::Import(const std::string& path, const std::type_info& wanted) {
    for (const Reflection::ClassType* type : Reflection::Types().CreatableAs(wanted)) {
        // A blank instance is made just to ask for its extensions, and becomes the result if one
        // of them has a file.
        auto asset = std::dynamic_pointer_cast<Asset>(std::shared_ptr<Object>(type->create()));
        for (const std::string_view extension : asset->ImportedExtensions()) {
            const std::string file = path + std::string(extension);
            if (const AssetSource* source = SourceOf(file)) {
                asset->SetName(LastPartOf(path));
                try {
                    asset->Import(extension, source->Read(file));
                } catch (const std::exception& error) {
                    // Rethrown as the one kind that `CheckEverything` collects, with the file's
                    // name in front.
                    throw DataError(fmt::format("{}: {}", file, error.what()));
                }
                return asset;
            }
        }
    }
    return nullptr;
}

void AssetLibrary::Check(const std::string& file) {
    const std::string path = file.substr(0, file.rfind('.'));
    if (!file.ends_with(kYaml)) {
        // `Find` would answer with a YAML asset at the same path, and leave this file untried.
        if (!Import(path, typeid(Asset))) {
            throw DataError(file + ": no kind of asset is read from such a file");
        }
    } else if (const DataNode contents = ParseFile(path).value(); contents.Find("each")) {
        for (const DataNode& entry : contents.Entries()) {
            // `FindDefinition` splits at the last slash: an entry `a/b` of fen.yaml would be
            // sought as `b` in fen/a.yaml.
            if (entry.Key().find('/') != std::string::npos) {
                entry.Fail("a name cannot hold a slash");
            }
            if (entry.Key() != "each") {
                CheckDefinition(path + '/' + entry.Key());
            }
        }
    } else {
        CheckDefinition(path);
    }
}

void AssetLibrary::CheckDefinition(const std::string& path) {
    const std::string type = FindDefinition(path).value().type.Text();
    // `Find` would give a template without building it, so mistakes inside would go unseen; hence
    // the explicit `Build`. Fragments are passed over.
    if (!ObjectTemplate::IsTemplateType(type)) {
        Find(path, typeid(Asset));
    } else if (type != ObjectTemplate::kFragmentType) {
        ObjectTemplate(*this, path).Build();
    }
}

}  // namespace Engine
