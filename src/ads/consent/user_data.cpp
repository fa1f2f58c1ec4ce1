/*
 * Stores the choices in one map and answers questions about them according to where the player is.
 * `GetConsent` hides the map outside Europe, while `SetConsent` and `ToJSON` work on what is
 * really stored.
 */
#include "ads/consent/user_data.h"

#include <algorithm>

#include "ads/consent/gdpr_bridge.h"

namespace Pelkor::Services::ExternalServices::GDPR {

void UserData::Init(const Json& json) {
    for (const auto& [key, consent] : json.Members()) {
        // The number 2 under `ADS` becomes `DENIED`, so the order of `CONSENT_TYPE` must not
        // change.
        _consents[key] = static_cast<CONSENT_TYPE>(consent.AsInt());
    }
}

Json UserData::ToJSON() const {
    Json json = Json::Object();
    for (const auto& [key, consent] : _consents) {
        json.Set(key, static_cast<int>(consent));
    }
    return json;
}

bool UserData::IsGDPRNeeded() const {
    return _consents.IsEmpty() && GDPRBridge::Instance().IsInEurope();
}

bool UserData::NotAllAccepted() const {
    // Looks only at stored targets: with nothing stored the answer is false, and in Europe a
    // stored `UNKNOWN` counts as not accepted.
    return std::ranges::any_of(_consents, [this](const auto& entry) {
        return GetConsent(entry.first) != CONSENT_TYPE::ACCEPTED;
    });
}

CONSENT_TYPE UserData::GetConsent(const std::string& key) const {
    return GDPRBridge::Instance().IsInEurope() ? Stored(key) : CONSENT_TYPE::ACCEPTED;
}

bool UserData::SetConsent(const std::string& key, CONSENT_TYPE consent) {
    // Compared with `Stored` and not `GetConsent`, or a first acceptance outside Europe would
    // count as no change and be lost.
    if (consent == CONSENT_TYPE::UNKNOWN || consent == Stored(key)) {
        return false;
    }
    _consents[key] = consent;
    return true;
}

CONSENT_TYPE UserData::Stored(const std::string& key) const {
    const CONSENT_TYPE* stored = _consents.Find(key);
    return stored != nullptr ? *stored : CONSENT_TYPE::UNKNOWN;
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
