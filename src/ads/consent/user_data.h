#pragma once

#include "ads/consent/consent.h"
#include "core/records/json_based_class.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// The stored choices, by the name of their target.
class UserData final : public Libs::JSON::JSONBasedClass {
public:
    explicit UserData(const Json& json = {}) { Init(json); }

    void Init(const Json& json) override;
    Json ToJSON() const override;

    /// In the European Union, with nothing stored.
    bool IsGDPRNeeded() const;
    bool NotAllAccepted() const;

    /// Outside the European Union everything is accepted, whatever is stored.
    CONSENT_TYPE GetConsent(const std::string& key) const;
    /// Whether that was a change. `UNKNOWN` never is.
    bool SetConsent(const std::string& key, CONSENT_TYPE consent);

private:
    CONSENT_TYPE Stored(const std::string& key) const;

    OrderedMap<std::string, CONSENT_TYPE> _consents;
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
