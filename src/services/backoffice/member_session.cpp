#include "services/backoffice/member_session.h"

#include "core/logging/vantle_log.h"
#include "engine/runtime.h"

namespace Pelkor::Services::Tessary {

MemberSession::MemberSession(ENVIRONMENT environment, const std::string& savedForm)
    : Environment(environment) {
    Json saved;
    try {
        saved = savedForm.empty() ? Json() : Json::Parse(savedForm);
    } catch (const JsonParseError& error) {
        UI::LogConsole::VantleLog::LogError("MemberSession fetch error: " + TextOf(error));
    }
    Init(saved);
}

void MemberSession::Init(const Json& json) {
    Token = json["token"].AsString();
    DeviceId = json.Has("deviceId")
                   ? json["deviceId"].AsString()
                   : "ADMIN_" + Engine::Runtime::Current().Device().uniqueIdentifier;
}

Json MemberSession::ToJSON() const {
    Json json = Json::Object();
    if (Token) {
        json.Set("token", Token);
    }
    if (DeviceId) {
        json.Set("deviceId", DeviceId);
    }
    return json;
}

}  // namespace Pelkor::Services::Tessary
