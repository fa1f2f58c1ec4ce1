/*
 * Holds the consent choices in memory and in the cache, and runs the popup that asks for them.
 * `Init` makes the provider, binds its events and shows the popup only if nothing is stored for a
 * player in Europe. An answer comes back through `OnUserConsentChanged`, which saves it at once if
 * it is a change; the close then ends the initialisation and resolves the promise that `Init`
 * returned.
 */
#include "ads/consent/gdpr_manager.h"

#include "ads/consent/gdpr_bridge.h"
#include "ads/consent/gdpr_events.h"
#include "ads/consent/pelkor_gdpr_provider.h"
#include "ads/sole_instance.h"
#include "base/text/text_of.h"
#include "core/scheduling/main_thread_executor.h"
#include "core/storage/data_cache.h"

namespace Pelkor::Services::ExternalServices::GDPR {

using Analytics::GDPREvents;
using DevTools::Cache::DataCache;

GDPRManager::GDPRManager() : _userData(DataCache::GetJSONObject(CONSENT_CACHE_KEY)) {
    RefuseSecondInstance<GDPRManager>();
}

Promise<> GDPRManager::Init() {
    if (!_provider) {
        _provider = std::make_unique<PelkorGDPRProvider>();
        BindProvider();
        try {
            Begin();
        } catch (...) {
            _initPromise.Reject(std::current_exception());
        }
    }
    return _initPromise;
}

void GDPRManager::BindProvider() {
    // Bound before the popup is made, since `PelkorGDPRProvider::TestShow` hands the popup the
    // provider's events as they are at that moment.
    _provider->OnPopUpClosed.Subscribe([this] { OnProviderPopUpClosed(); });
    _provider->OnPopUpShown = OnPopUpShown;
    _provider->OnProviderChangedConsent.Subscribe(
        std::bind_front(&GDPRManager::OnUserConsentChanged, this));
    OnGDPRInitialized.Subscribe([this] { _initPromise.Resolve(); });
}

void GDPRManager::Begin() {
    if (!IsGDPRNeeded()) {
        FinishInit();
        return;
    }
    // Subscribed before the popup is shown: a provider without a popup raises the close inside
    // `ShowInitPopUp`, and missing it would leave `_initPromise` pending.
    _initPopUpClosed = _provider->OnPopUpClosed.Subscribe([this] { OnProviderInitPopUpClosed(); });
    ShowPopUp("Init", false);
}

void GDPRManager::FinishInit() const {
    CheckIfDisplayNotification();
    OnGDPRInitialized.Raise();
}

CONSENT_TYPE GDPRManager::GetUserConsent(CONSENT_TARGET target) const {
    return GetUserConsent(TextOf(target));
}

void GDPRManager::ShowPopUp(const std::string& location, bool force) const {
    if (!GDPRBridge::Instance().IsInEurope()) {
        return;
    }
    GDPREvents::PopUpShow(true, location);
    force ? Provider().ReShowPopUp(location) : Provider().ShowInitPopUp(location);
}

void GDPRManager::CheckIfDisplayNotification() const {
    DevTools::MainThreadExecutor::ExecuteInFrame([this] {
        if (IsGDPRNotFullyAccepted()) {
            Provider().ShowNotification();
        }
    });
}

void GDPRManager::OnUserConsentChanged(CONSENT_TARGET target, CONSENT_TYPE type) {
    // Read before `SetConsent` overwrites it. In Europe a first refusal of ads raises `ADS`,
    // `UNKNOWN`, `DENIED`; repeating it raises nothing.
    const CONSENT_TYPE old = GetUserConsent(target);
    if (_userData.SetConsent(TextOf(target), type)) {
        GDPREvents::ConsentChange(target, type);
        OnConsentChanged.Raise(target, old, type);
        Save();
    }
}

void GDPRManager::Save() const {
    DataCache::CacheJSONObject(CONSENT_CACHE_KEY, _userData.ToJSON(), {.keepOnLogout = true});
}

void GDPRManager::ClearCache() {
    DataCache::RemoveOne(CONSENT_CACHE_KEY);
    // Emptied too, or the next `Save` would write the old choices back. In Europe `IsGDPRNeeded`
    // is true again after this.
    _userData = UserData();
}

IPopUpProvider& GDPRManager::Provider() const {
    if (!_provider) {
        throw std::logic_error("The consent popup was asked for before GDPRManager::Init");
    }
    return *_provider;
}

void GDPRManager::OnProviderPopUpClosed() const {
    CheckIfDisplayNotification();
    OnPopUpClosed.Raise();
}

void GDPRManager::OnProviderInitPopUpClosed() {
    _provider->OnPopUpClosed.Unsubscribe(_initPopUpClosed);
    FinishInit();
}

}  // namespace Pelkor::Services::ExternalServices::GDPR
