/*
 * Drives the Facebook wrapper through a scripted social kit whose callbacks the tests fire by
 * hand, so they decide when the kit starts, covers the game, grants a token and answers the
 * profile request. The fixture launches the runtime before it provides the kit.
 */
#include "core/social/fb_wraper.h"
#include "engine/time.h"
#include "kits/desktop_kits.h"
#include "support/kit_test.h"
#include "support/scripted_social_kit.h"

namespace {

using Pelkor::Tools::Facebook::FbWraper;

class SocialTest : public KitTest {
protected:
    SocialTest() {
        Launch();
        runtime->Provide<Kits::SocialKit>(kit);
    }

    // The answers come in a set order: the token, two frames, then the profile. The promise is
    // returned for the caller to await.
    Promise<Json> LogInWithProfile(const Kits::SocialKit::Result& profile) {
        Promise<Json> login = FbWraper::Instance().LogIn();
        kit->isLoggedIn = true;
        kit->onLogin({.accessToken = "abc"});
        PlayFrames(2);
        kit->onGraph(profile);
        return login;
    }

    std::shared_ptr<ScriptedSocialKit> kit = std::make_shared<ScriptedSocialKit>();
};

TEST_F(SocialTest, TheKitStartsOnceAndStopsTheGameWhileItCoversIt) {
    FbWraper::Init();
    FbWraper::Init();
    kit->onStarted();
    EXPECT_EQ(kit->starts, 1);
    EXPECT_EQ(kit->activations, 1);

    // The argument tells whether the game is visible: false sets the time scale to 0, true brings
    // it back to 1.
    kit->onHide(false);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    kit->onHide(true);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(SocialTest, ALoginGivesTheProfileWithItsTokenOrTheGraphsFailure) {
    EXPECT_EQ(
        Await(LogInWithProfile({.hasDictionary = true, .rawResult = R"({"id":"7"})"})).ToString(),
        R"({"id":"7","access_token":"abc"})");
    EXPECT_EQ(AwaitError(LogInWithProfile({.error = "denied", .rawResult = "{}"})),
              "Route : me?fields=id, first_name, last_name, gender, email, birthday, location "
              "Error: denied result : {}");
}

TEST_F(SocialTest, OnTheDesktopEveryLoginIsCancelled) {
    Kits::ProvideDesktopKits();
    EXPECT_EQ(AwaitError(FbWraper::Instance().LogIn()), "User cancelled login");
}

}  // namespace
