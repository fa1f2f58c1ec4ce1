#pragma once

#include "core/records/json_based_class.h"

namespace Pelkor::Services::DevTools::Language {

/// One key's texts by language code. It is only ever read: `ToJSON` throws.
class WordTranslation final : public Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Json& json) override;
    Json ToJSON() const override;

    /// In that language, else in English, else none.
    std::optional<std::string> TryGetTranslation(const std::string& language) const;

    std::string ToString() const;

    OrderedMap<std::string, std::string> translations;
};

}  // namespace Pelkor::Services::DevTools::Language
