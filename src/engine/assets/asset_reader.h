#pragma once

#include "base/data/data_reader.h"
#include "engine/assets/asset_library.h"

namespace Engine {

/// Reads designer data, which may name colours and other assets.
///
/// An asset is given by its path, or written in place as a map of its fields. The map may name a
/// subclass as its `type`, and may start `from` the fields of the asset at another path.
class AssetReader : public DataReader {
public:
    explicit AssetReader(AssetLibrary& library) : _library(library) {}

    void Read(const DataNode& node, const Reflection::Type& type, void* address) override;

    std::shared_ptr<Asset> ReadAsset(const DataNode& node, const Reflection::ClassType& type,
                                     std::string name);

    /// The registered class of asset that the node names.
    static const Reflection::ClassType& AssetClassNamed(const DataNode& name);

protected:
    Color ReadColor(const DataNode& node) override;

    /// What the `from` of a map names. The depth counts the `from`s followed so far.
    AssetLibrary::Definition FollowFrom(const DataNode& from, int depth);

private:
    std::shared_ptr<Asset> ReadShared(const DataNode& node, const std::type_info& wanted);
    void ReadFields(const DataNode& node, const Reflection::ClassType& type, Asset& asset,
                    int depth);

    AssetLibrary& _library;
};

}  // namespace Engine
