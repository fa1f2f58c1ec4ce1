#include "services/localisation/localized_text_behaviour.h"

#include "base/text/strings.h"
#include "engine/assets/project.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "platform/letter_case.h"
#include "services/localisation/localized_translate.h"

namespace Pelkor::Services::DevTools::Language {
namespace {

Engine::Lettering& TextWidgetOf(const Engine::SceneObject& object) {
    if (auto* text = object.GetComponent<Engine::Text>()) {
        return *text;
    }
    if (auto* text = object.GetComponent<Engine::WorldText>()) {
        return *text;
    }
    throw std::logic_error("A Text or a WorldText is needed on the same object");
}

int OrderOf(const std::string& sortingLayer) {
    const int* order = Engine::Project::Current().sortingLayers.Find(sortingLayer);
    if (order == nullptr) {
        throw std::invalid_argument("The project has no sorting layer " + sortingLayer);
    }
    return *order;
}

}  // namespace

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
    _endedValue = std::move(value);
    UpdateText();
}

void LocalizedTextBehaviour::UpdateText() {
    if (LocalizedTranslate::IsInitialized()) {
        TextWidgetOf(Owner()).text = Compose();
    }
}

void LocalizedTextBehaviour::Start() {
    auto* inWorld = Owner().GetComponent<Engine::WorldText>();
    if (&TextWidgetOf(Owner()) == inWorld && !TextSortingLayer.empty()) {
        inWorld->order = OrderOf(TextSortingLayer);
    }
    SetEndedValue(DefaultValue);
}

std::string LocalizedTextBehaviour::Compose() const {
    std::string text = LocalizedTranslate::GetLocalized(LocalizedKey);
    if (UsesEndedValue) {
        text = Strings::Replace(text, "{0}", _endedValue);
    }
    switch (CaseType) {
        case TEXTCASE_TYPE::UPPER_CASE:
            return Platform::ToUpperCase(text);
        case TEXTCASE_TYPE::LOWER_CASE:
            return Platform::ToLowerCase(text);
        default:
            return text;
    }
}

}  // namespace Pelkor::Services::DevTools::Language
