#pragma once

#include "core/collections/serializable_dictionaries.h"
#include "core/singletons/config_asset_singleton.h"

namespace Pelkor::Services::DevTools {

/// The build's symbols: independent ones that are on or off, and dependent ones, of which each key
/// has at most one. Symbols and keys that are removed stay listed, as off or empty.
class SymbolsManager final : public Tools::VantleData::ConfigAssetSingleton<SymbolsManager> {
public:
    static constexpr std::string_view CACHE_KEY = "SYMBOLS";
    static constexpr std::string_view FILE_PATH = "symbols.json";

    static SymbolsManager& Get() { return Instance(); }

    /// Reads the independent symbols as an array of names, though `ToJSON` writes them as an
    /// object.
    void Init(const Json& json);
    Json ToJSON() const;

    /// An empty symbol is ignored.
    void AffectIndependentSymbol(const std::string& symbol, bool isActive);
    void AddIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, true); }
    void RemoveIndependentSymbol(const std::string& symbol) {
        AffectIndependentSymbol(symbol, false);
    }
    bool ContainsIndependentSymbol(const std::string& symbol) const;

    void AffectIndependentSymbols(const OrderedMap<std::string, bool>& symbols);
    /// A list that names a symbol twice throws, and changes nothing.
    void AddIndependentSymbols(const std::vector<std::string>& symbols);
    void RemoveIndependentSymbols(const std::vector<std::string>& symbols);

    void SetDependentSymbol(const std::string& key, const std::string& symbol);
    void RemoveDependentSymbol(const std::string& key) { SetDependentSymbol(key, ""); }
    std::string GetDependentSymbol(const std::string& key) const;

    void Save() const { SaveInstance(); }
    void OnInit() override {}

private:
    ::Vantle::Tools::SerializableDictionary::StringBoolDictionary _independentSymbols;
    ::Vantle::Tools::SerializableDictionary::StringStringDictionary _dependentSymbols;

    BOOST_DESCRIBE_CLASS(SymbolsManager, (ConfigAssetSingleton), (), (),
                         (_independentSymbols, _dependentSymbols))
};

}  // namespace Pelkor::Services::DevTools
