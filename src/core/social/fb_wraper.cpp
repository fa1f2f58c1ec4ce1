/*
 * Starts the social kit on construction and turns its callbacks into one login promise. A login
 * runs in two stages: the kit's permission dialog first, then a profile request through
 * FBDelegate, whose outcome settles the promise.
 */
#include "core/social/fb_wraper.h"

#include "core/logging/vantle_log.h"
#include "core/social/fb_delegate.h"
#include "engine/time.h"

namespace Pelkor::Tools::Facebook {

namespace {

using Kits::SocialKit;

constexpr const char* kProfileRoute =
    "me?fields=id, first_name, last_name, gender, email, birthday, location";

}  // namespace

FbWraper::FbWraper() {
    State<SocialKit>().Start(InitCallback, OnHideApp);
}

Promise<Json> FbWraper::LogIn() {
    // The caller gets a local copy, because a later LogIn replaces the member.
    Promise<Json> login = _logInPromise = {};
    State<SocialKit>().LogInWithReadPermissions(
        {"public_profile", "email", "user_friends", "user_birthday", "user_location",
         "user_gender"},
        [this](const SocialKit::Result& result) { AuthCallback(result); });
    return login;
}

void FbWraper::Logout() {
    State<SocialKit>().LogOut();
}

void FbWraper::InitCallback() {
    if (State<SocialKit>().IsInitialized()) {
        State<SocialKit>().ActivateApp();
    } else {
        Services::UI::LogConsole::VantleLog::Log("Failed to Initialize the Facebook SDK");
    }
}

void FbWraper::OnHideApp(bool isGameShown) {
    // A scale of 0 stops scaled game time while the kit covers the game, and 1 resumes it.
    Engine::Time::SetScale(isGameShown ? 1 : 0);
}

void FbWraper::AuthCallback(const SocialKit::Result& login) {
    // The kit's own state decides, not the result, so every login that leaves no user logged in
    // rejects with this same text.
    if (!State<SocialKit>().IsLoggedIn()) {
        _logInPromise.Reject("User cancelled login");
        return;
    }
    const FBDelegate request(kProfileRoute);
    // The token is captured by value because the login result is only a reference and the profile
    // arrives in a later callback.
    request.ResultPromise().Done(
        [this, token = login.accessToken](const Json& profile) {
            _logInPromise.Resolve(profile.Set("access_token", token));
        },
        [this](const std::exception_ptr& error) { _logInPromise.Reject(error); });
    request.StartCall();
}

}  // namespace Pelkor::Tools::Facebook
