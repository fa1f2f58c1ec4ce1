#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "base/data/data_node.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_source.h"

namespace Engine {

/// Loads assets by path, each once and on first use. Mistakes are thrown as `DataError`s.
///
/// A path has no extension. It names a YAML file that begins with its `type`; or an entry of a file
/// that begins with `each`, the type of all its entries ("materials/fen/wall" is `wall` in
/// materials/fen.yaml); or a file that the wanted class imports.
class AssetLibrary : public Object {
public:
    /// Where a YAML asset is written, and the type that it declares.
    struct Definition {
        DataNode node;
        DataNode type;
    };

    /// Its files come before those of the sources added earlier.
    void AddSource(std::shared_ptr<const AssetSource> source);

    /// Null when there is nothing at the path, or nothing of the wanted class.
    std::shared_ptr<Asset> Find(const std::string& path, const std::type_info& wanted);

    /// What has been loaded so far, oldest first.
    const std::vector<std::shared_ptr<Asset>>& Loaded() const { return _loaded; }

    /// The parsed text of the YAML asset at a path; none when there is none.
    std::optional<Definition> FindDefinition(const std::string& path);

    /// Loads and builds every file of every source, and gives a line for each mistake found.
    std::vector<std::string> CheckEverything();

private:
    const AssetSource* SourceOf(const std::string& file) const;
    std::optional<DataNode> ParseFile(const std::string& path);
    std::shared_ptr<Asset> Read(const std::string& path, const std::type_info& wanted);
    std::shared_ptr<Asset> Import(const std::string& path, const std::type_info& wanted);
    void Check(const std::string& file);
    void CheckDefinition(const std::string& path);

    std::vector<std::shared_ptr<const AssetSource>> _sources;  ///< newest first
    std::map<std::string, DataNode> _parsedFiles;
    std::multimap<std::string, std::shared_ptr<Asset>> _byPath;  ///< a file may import as several
    std::vector<std::shared_ptr<Asset>> _loaded;
    std::set<std::string> _beingRead;
};

}  // namespace Engine
