#pragma once

#include "base/json/json.h"
#include "base/promise.h"
#include "core/singletons/singleton.h"
#include "kits/social_kit.h"

namespace Pelkor::Tools::Facebook {

/// The social network's kit for the rest of the system. Its first use starts the kit, and the game
/// stands still whenever the kit covers it.
class FbWraper : public Class::Singleton<FbWraper> {
public:
    FbWraper();

    static void Init() { Instance(); }

    /// Resolves with the user's profile and its "access_token". The promise of an earlier login
    /// that is still pending is never settled.
    Promise<Json> LogIn();
    void Logout();

private:
    static void InitCallback();
    static void OnHideApp(bool isGameShown);
    void AuthCallback(const Kits::SocialKit::Result& login);

    Promise<Json> _logInPromise;
};

}  // namespace Pelkor::Tools::Facebook
