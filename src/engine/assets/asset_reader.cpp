/*
 * Fills assets from data nodes by their described fields. `Read` takes over for shared pointers:
 * `ReadShared` looks a path up in the library or builds a map in place through `ReadAsset`, which
 * may come back to `Read` for its own fields. Other types are left to `DataReader`, apart from
 * colours, which may name one of the palette.
 */
#include "engine/assets/asset_reader.h"

#include <fmt/format.h>

#include "base/reflection/type_name.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_template.h"
#include "engine/assets/palette.h"

namespace Engine {
namespace {

/// No honest chain of `from`s is this long, so one that is must be a loop.
constexpr int kLongestFromChain = 24;

}  // namespace

void AssetReader::Read(const DataNode& node, const Reflection::Type& type, void* address) {
    const auto* shared = type.As<Reflection::SharedType>();
    if (shared == nullptr) {
        DataReader::Read(node, type, address);
    } else if (!shared->Set(address, ReadShared(node, shared->Target()))) {
        node.Fail("expected a kind of " + Reflection::NameOf(shared->Target()));
    }
}

std::shared_ptr<Asset> AssetReader::ReadAsset(const DataNode& node,
                                              const Reflection::ClassType& type, std::string name) {
    auto asset = std::static_pointer_cast<Asset>(std::shared_ptr<Object>(type.create()));
    asset->SetName(std::move(name));
    ReadFields(node, type, *asset, 0);
    // Done once for the whole asset, after the fields of any `from` are in as well.
    Finish(node, type, Reflection::InstanceOf(*asset));
    return asset;
}

const Reflection::ClassType& AssetReader::AssetClassNamed(const DataNode& name) {
    const Reflection::ClassType* type = Reflection::Types().Find(name.Text());
    if (type == nullptr || type->create == nullptr || !type->Is(typeid(Asset))) {
        name.Fail(fmt::format("\"{}\" is no type of asset", name.Text()));
    }
    return *type;
}

Color AssetReader::ReadColor(const DataNode& node) {
    if (!node.IsScalar() || node.Text().starts_with('#')) {
        return DataReader::ReadColor(node);
    }
    const std::vector<std::string> words = Strings::Split(node.Text(), ' ');
    // The palette is the application's, whichever library this reader serves.
    const Color* named = Assets::Load<Palette>("palette")->colors.Find(words[0]);
    const std::optional<float> opacity = words.size() == 1 ? 1 : Strings::ToNumber<float>(words[1]);
    if (named == nullptr || !opacity || words.size() > 2) {
        node.Fail(fmt::format("\"{}\" is no colour of the palette", node.Text()));
    }
    // The number scales the colour's own alpha: 0.5 on a colour of 0.8 gives 0.4.
    return named->WithAlpha(named->a * *opacity);
}

AssetLibrary::Definition AssetReader::FollowFrom(const DataNode& from, int depth) {
    // The first `from` comes with depth 0, so 24 are followed and a 25th fails.
    if (depth >= kLongestFromChain) {
        from.Fail(fmt::format("\"{}\" is made from itself", from.Text()));
    }
    std::optional<AssetLibrary::Definition> definition = _library.FindDefinition(from.Text());
    if (!definition) {
        from.Fail(fmt::format("there is nothing at \"{}\"", from.Text()));
    }
    return *std::move(definition);
}

std::shared_ptr<Asset> AssetReader::ReadShared(const DataNode& node, const std::type_info& wanted) {
    if (node.IsNull()) {
        return nullptr;
    }
    const std::string wantedName = Reflection::NameOf(wanted);
    if (node.IsMap()) {
        if (wanted == typeid(ObjectTemplate)) {
            return std::make_shared<ObjectTemplate>(_library, node);
        }
        // A map without a `type` is taken to be of the class that the field wants. An unrelated
        // class of asset gets through here and is refused by `Set` in `Read`.
        const DataNode type = node.Find("type").value_or(node.WithText(wantedName));
        return ReadAsset(node, AssetClassNamed(type), node.Key());
    }
    std::shared_ptr<Asset> asset = _library.Find(node.Text(), wanted);
    if (!asset) {
        node.Fail(fmt::format("there is no {} at \"{}\"", wantedName, node.Text()));
    }
    return asset;
}

void AssetReader::ReadFields(const DataNode& node, const Reflection::ClassType& type, Asset& asset,
                             int depth) {
    if (const std::optional<DataNode> from = node.Find("from")) {
        // The deepest `from` is read first and the map's own fields last, so they win: a size of 2
        // from there and 5 here leaves 5. The other definition's `type` plays no part.
        ReadFields(FollowFrom(*from, depth).node, type, asset, depth + 1);
    }
    for (const DataNode& entry : node.Entries()) {
        if (entry.Key() != "type" && entry.Key() != "from") {
            ReadField(entry, type, Reflection::InstanceOf(asset));
        }
    }
}

}  // namespace Engine
