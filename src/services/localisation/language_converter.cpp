#include "services/localisation/language_converter.h"

#include <algorithm>
#include <span>

#include "engine/runtime.h"

namespace Pelkor::Services::DevTools::Language {
namespace {

struct LanguageCode {
    std::string_view language;
    std::string_view code;
};

constexpr LanguageCode kSupportedLanguageByBack[] = {{"French", "fr"}, {"English", "en"}};

/// Translation files rely on these codes, of which "by", "iw" and "in" are not today's standard.
constexpr LanguageCode kSupportedLanguageLocal[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},    {"Belarusian", "by"},
    {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},   {"Czech", "cs"},
    {"Danish", "da"},     {"Dutch", "nl"},      {"English", "en"},   {"Estonian", "et"},
    {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"},
    {"Greek", "el"},      {"Hebrew", "iw"},     {"Hungarian", "hu"}, {"Icelandic", "is"},
    {"Indonesian", "in"}, {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"},
    {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"SerboCroatian", "sh"},
    {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swedish", "sv"},
    {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
};

}  // namespace

std::string LanguageConverter::GetFromDictionnary(bool local) {
    using Table = std::span<const LanguageCode>;
    const Table table = local ? Table(kSupportedLanguageLocal) : Table(kSupportedLanguageByBack);
    const auto found = std::ranges::find(table, Engine::Runtime::Current().Device().language,
                                         &LanguageCode::language);
    return std::string(found == table.end() ? "en" : found->code);
}

}  // namespace Pelkor::Services::DevTools::Language
