/*
 * Records calls in counters and a list, and keeps each callback in a public field instead of
 * calling it. The test plays the service: it sets the flags and calls the stored callbacks when it
 * wants an answer. A field holds one callback, so a second request of the same kind replaces the
 * first.
 */
#pragma once

#include "kits/social_kit.h"
#include "support/event_text.h"

/// A social kit that records what it is given, and leaves the answering to the test.
struct ScriptedSocialKit final : Kits::SocialKit {
    void Start(std::function<void()> started, std::function<void(bool)> hide) override {
        ++starts;
        onStarted = std::move(started);
        onHide = std::move(hide);
    }

    void LogAppEvent(const std::string& name, float value,
                     const Kits::EventParameters& parameters) override {
        // Throws before recording, so this event never appears in `events`.
        if (name == "poison") {
            throw std::runtime_error("The kit choked");
        }
        events.push_back(EventText(name, value, parameters));
    }

    void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                  Callback callback) override {
        // Leaves `isLoggedIn` alone; a test that wants a login sets it as well.
        onLogin = std::move(callback);
    }

    void GraphGet(const std::string& /*path*/, const GraphParameters& /*parameters*/,
                  Callback callback) override {
        onGraph = std::move(callback);
    }

    // Counts the question, then answers it; the counter is mutable because this method is const.
    bool IsInitialized() const override { return ++readinessChecks, isInitialized; }
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return isLoggedIn; }
    void LogOut() override { isLoggedIn = false; }

    bool isInitialized = true;
    bool isLoggedIn = false;
    int starts = 0;
    int activations = 0;
    mutable int readinessChecks = 0;
    std::vector<std::string> events;
    std::function<void()> onStarted;
    std::function<void(bool)> onHide;
    Callback onLogin;
    Callback onGraph;
};
