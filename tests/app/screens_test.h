#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "playtest/playthrough.h"

/// The shipped game, worked through the pointer. An error line fails the test.
class ScreensTest : public testing::Test {
protected:
    ScreensTest();
    void TearDown() override;

    /// Starts the game on the store that the launch before it left, and waits on the home screen.
    void Launch(std::optional<int> level = std::nullopt);

    /// Waits for a button whose name begins so to answer taps; throws if none does.
    Engine::SceneObject& AwaitButton(std::string_view name);
    void Tap(std::string_view name) { game->pointer.Tap(AwaitButton(name)); }
    /// Twice on one spot, that many seconds apart.
    void DoubleTap(std::string_view name, double gap);
    static bool CanTap(std::string_view name);

    /// Taps an offer and sits through its ad, or leaves it early.
    void WatchAd(std::string_view offer);
    void AbandonAd(std::string_view offer);

    /// Waits until the player can aim, leaving any interstitial on the way.
    void AwaitRun();
    void StartRunAt(int level);
    void Win();
    void Die();

    /// By a path of names below the screens' root.
    Engine::SceneObject& Widget(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    int KeysIn(std::string_view row) const;
    static std::vector<int> UnlockedSkins();

    Playtest::Playthrough::Options options;
    std::optional<Playtest::Playthrough> game;
};
