#pragma once

#include "base/promise.h"
#include "services/localisation/word_translation.h"

namespace Pelkor::Services::DevTools::Language {

/// The dictionary of translations. Its source is a JSON object of entries, which map language codes
/// to texts, and of groups of entries, whose keys become "group_entry".
class LocalizedTranslate {
public:
    using Text = std::optional<std::string>;

    /// The dictionary, made on the first call from the packaged static data at the path; a failure
    /// to fill it is logged. Null while there is none and neither a route nor a path is given.
    static LocalizedTranslate* Init(const Text& route, const Text& path);
    static bool IsInitialized();

    /// In the system's language unless another is given; the key itself when it has no translation.
    /// Throws before `Init`.
    static std::string GetLocalized(const std::string& key, const Text& language = {});

    /// Replaces the translations with the back end's, or rejects and keeps them. False for no
    /// route.
    Promise<bool> LoadBack(const Text& route);

    /// These add to the dictionary, and throw for a key that it has and for a malformed source.
    void LoadLocalFile(const std::string& path);
    void FillDictionary(const Json& js, const std::string& upperKey = "");

private:
    explicit LocalizedTranslate(Text route) : _routeToBack(std::move(route)) {}

    OrderedMap<std::string, WordTranslation> _translates;
    Text _routeToBack;
};

}  // namespace Pelkor::Services::DevTools::Language
