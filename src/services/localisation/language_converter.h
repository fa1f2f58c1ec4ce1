#pragma once

#include <string>

namespace Pelkor::Services::DevTools::Language {

class LanguageConverter {
public:
    /// The two-letter code of the system's language, among those that local texts are written in or
    /// those that the back end speaks; "en" when it is not among them.
    static std::string GetFromDictionnary(bool local);
};

}  // namespace Pelkor::Services::DevTools::Language
