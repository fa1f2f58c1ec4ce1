#include "services/localisation/word_translation.h"

#include <fmt/format.h>

namespace Pelkor::Services::DevTools::Language {

void WordTranslation::Init(const Json& json) {
    translations.Clear();
    for (const auto& [code, text] : json.Members()) {
        translations[code] = text.Value();
    }
}

Json WordTranslation::ToJSON() const {
    throw std::logic_error("A translation is never written");
}

std::optional<std::string> WordTranslation::TryGetTranslation(const std::string& language) const {
    const std::string* text = translations.Find(translations.Contains(language) ? language : "en");
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::string WordTranslation::ToString() const {
    std::string pairs;
    for (const auto& [code, text] : translations) {
        pairs += fmt::format("{{{}, {}}} ", code, text);
    }
    return pairs;
}

}  // namespace Pelkor::Services::DevTools::Language
