#pragma once

#include <memory>

#include "ads/consent/i_pop_up_provider.h"
#include "ads/consent/user_data.h"
#include "base/promise.h"
#include "core/singletons/singleton.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// Asks players in the European Union for their privacy choices, and stores and reports them.
/// Elsewhere nobody is asked and everything counts as accepted.
class GDPRManager : public Tools::Class::Singleton<GDPRManager> {
public:
    using CONSENT_TARGET = GDPR::CONSENT_TARGET;

    static constexpr const char* CONSENT_CACHE_KEY = "consent_key_cache";

    /// Throws when there is an instance already.
    GDPRManager();

    /// Resolves at once, or when the popup closes if the player has yet to be asked.
    Promise<> Init();

    bool IsGDPRNeeded() const { return _userData.IsGDPRNeeded(); }
    bool IsGDPRNotFullyAccepted() const { return _userData.NotAllAccepted(); }
    CONSENT_TYPE GetUserConsent(CONSENT_TARGET target) const;
    CONSENT_TYPE GetUserConsent(const std::string& key) const { return _userData.GetConsent(key); }

    /// Opens the choices when forced, else the first page. Throws before `Init`.
    void ShowPopUp(const std::string& location, bool force = true) const;
    /// Shows the reminder in the next frame, if something is refused then.
    void CheckIfDisplayNotification() const;

    /// Stores, reports and announces a choice, unless it changes nothing.
    void OnUserConsentChanged(CONSENT_TARGET target, CONSENT_TYPE type);
    void Save() const;
    void ClearCache();

    GDPRConsentChangedDelegate OnConsentChanged;
    GDPRInitializedDelegate OnGDPRInitialized;
    GDPRPopUpShownDelegate OnPopUpShown;  ///< heard only by those who subscribed before `Init`
    GDPROnPopUpClosedDelegate OnPopUpClosed;

private:
    IPopUpProvider& Provider() const;
    void BindProvider();
    void Begin();
    void OnProviderPopUpClosed() const;
    void OnProviderInitPopUpClosed();
    void FinishInit() const;

    UserData _userData;
    std::unique_ptr<IPopUpProvider> _provider;
    Promise<> _initPromise;
    Subscription _initPopUpClosed = Subscription::None;
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
