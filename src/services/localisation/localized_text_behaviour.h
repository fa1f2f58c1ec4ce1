#pragma once

#include "base/text/text_of.h"
#include "engine/scene/component.h"

namespace Pelkor::Services::DevTools::Language {

enum class TEXTCASE_TYPE { ORIGINAL_CASE, UPPER_CASE, LOWER_CASE };
BOOST_DESCRIBE_ENUM(TEXTCASE_TYPE, ORIGINAL_CASE, UPPER_CASE, LOWER_CASE)

/// Shows a key's translation on the interface text, or else the 3D text, of its own object.
class LocalizedTextBehaviour final : public Engine::Component {
public:
    /// What stands for "{0}" in the translation.
    const std::string& EndedValue() const { return _endedValue; }
    void SetEndedValue(std::string value);
    void SetValue(const auto& value) { SetEndedValue(TextOf(value)); }

    /// Does nothing until there is a dictionary.
    void UpdateText();

    std::string LocalizedKey;
    TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
    bool UsesEndedValue = false;
    std::string DefaultValue;
    std::string TextSortingLayer;  ///< for a 3D text: one of the project's sorting layers

private:
    void Start() override;
    std::string Compose() const;

    std::string _endedValue;

    BOOST_DESCRIBE_CLASS(LocalizedTextBehaviour, (Component),
                         (LocalizedKey, CaseType, UsesEndedValue, DefaultValue, TextSortingLayer,
                          SetEndedValue, UpdateText),
                         (), ())
};

}  // namespace Pelkor::Services::DevTools::Language
