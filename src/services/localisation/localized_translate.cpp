#include "services/localisation/localized_translate.h"

#include "core/logging/vantle_log.h"
#include "core/network/web_request.h"
#include "core/singletons/vantle_static_data.h"
#include "services/localisation/language_converter.h"
#include "services/requests/api_response.h"

namespace Pelkor::Services::DevTools::Language {
namespace {

using Instance = std::optional<LocalizedTranslate>;

const Json& RequireContent(const Json& object) {
    if (!object.IsObject()) {
        throw std::invalid_argument("Invalid Content.");
    }
    return object;
}

}  // namespace

LocalizedTranslate* LocalizedTranslate::Init(const Text& route, const Text& path) {
    auto& instance = State<Instance>();
    if (!instance && (route || path)) {
        instance = LocalizedTranslate(route);
        try {
            instance->LoadLocalFile(path.value_or(""));
        } catch (const std::exception& error) {
            UI::LogConsole::VantleLog::LogError(error);
        }
    }
    return instance ? &*instance : nullptr;
}

bool LocalizedTranslate::IsInitialized() {
    return State<Instance>().has_value();
}

std::string LocalizedTranslate::GetLocalized(const std::string& key, const Text& language) {
    const auto& instance = State<Instance>();
    if (!instance) {
        throw std::logic_error("LocalizedTranslate not initialized.");
    }
    const WordTranslation* word = instance->_translates.Find(key);
    const std::string code = language.value_or(LanguageConverter::GetFromDictionnary(true));
    return word != nullptr ? word->TryGetTranslation(code).value_or(key) : key;
}

Promise<bool> LocalizedTranslate::LoadBack(const Text& route) {
    using Tools::Network::WebRequest;
    if (!route) {
        return Promise<bool>::Resolved(false);
    }
    // The one instance lasts as long as the runtime, and so outlives every answer.
    return WebRequest::PostRequest(*route, {}, WebRequest::kUsualTimeout)
        .Then([this](const Json& answer) {
            const Request::APIResponse response(answer);
            response.ThrowIfRefused();
            LocalizedTranslate fresh(_routeToBack);
            fresh.FillDictionary(response.Data);
            _translates = std::move(fresh._translates);
            return true;
        });
}

void LocalizedTranslate::LoadLocalFile(const std::string& path) {
    FillDictionary(Tools::VantleData::VantleStaticData::GetJSON(path));
}

void LocalizedTranslate::FillDictionary(const Json& js, const std::string& upperKey) {
    for (const auto& [key, value] : RequireContent(js).Members()) {
        if (value.Members().IsEmpty()) {
            throw std::invalid_argument("The translation " + key + " has no texts");
        }
        if (value.Members().begin()->second.IsObject()) {
            FillDictionary(value, key);
            continue;
        }
        const std::string storedKey = upperKey.empty() ? key : upperKey + '_' + key;
        if (_translates.Contains(storedKey)) {
            throw std::invalid_argument("The translation " + storedKey + " is there twice");
        }
        _translates[storedKey].Init(value);
    }
}

}  // namespace Pelkor::Services::DevTools::Language
