#include "core/settings/symbols_manager.h"

#include "core/collections/dictionnary_extensions.h"

namespace Pelkor::Services::DevTools {
namespace {

OrderedMap<std::string, bool> AllSetTo(const std::vector<std::string>& symbols, bool isActive) {
    OrderedMap<std::string, bool> switches;
    for (const std::string& symbol : symbols) {
        if (switches.Contains(symbol)) {
            throw std::invalid_argument("The symbol " + symbol + " is listed twice");
        }
        switches[symbol] = isActive;
    }
    return switches;
}

}  // namespace

void SymbolsManager::Init(const Json& json) {
    if (const Json names = json["independentSymbols"]; names.IsArray()) {
        _independentSymbols.Clear();
        for (const Json& name : names.Children()) {
            AddIndependentSymbol(name.Value());
        }
    }
    if (const Json symbols = json["dependentSymbols"]; symbols.IsObject()) {
        _dependentSymbols.Clear();
        for (const auto& [key, symbol] : symbols.Members()) {
            SetDependentSymbol(key, symbol.Value());
        }
    }
}

Json SymbolsManager::ToJSON() const {
    using Tools::Extensions::DictionnaryExtensions;
    return Json::Object(
        {{"independentSymbols", DictionnaryExtensions::ConvertToJSON(_independentSymbols)},
         {"dependentSymbols", DictionnaryExtensions::ConvertToJSON(_dependentSymbols)}});
}

void SymbolsManager::AffectIndependentSymbol(const std::string& symbol, bool isActive) {
    if (!symbol.empty()) {
        _independentSymbols[symbol] = isActive;
    }
}

bool SymbolsManager::ContainsIndependentSymbol(const std::string& symbol) const {
    const bool* isActive = _independentSymbols.Find(symbol);
    return isActive != nullptr && *isActive;
}

void SymbolsManager::AffectIndependentSymbols(const OrderedMap<std::string, bool>& symbols) {
    for (const auto& [symbol, isActive] : symbols) {
        AffectIndependentSymbol(symbol, isActive);
    }
}

void SymbolsManager::AddIndependentSymbols(const std::vector<std::string>& symbols) {
    AffectIndependentSymbols(AllSetTo(symbols, true));
}

void SymbolsManager::RemoveIndependentSymbols(const std::vector<std::string>& symbols) {
    AffectIndependentSymbols(AllSetTo(symbols, false));
}

void SymbolsManager::SetDependentSymbol(const std::string& key, const std::string& symbol) {
    _dependentSymbols[key] = symbol;
}

std::string SymbolsManager::GetDependentSymbol(const std::string& key) const {
    const std::string* symbol = _dependentSymbols.Find(key);
    return symbol != nullptr ? *symbol : "";
}

}  // namespace Pelkor::Services::DevTools
