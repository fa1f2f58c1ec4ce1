#pragma once

#include "ads/monetization/monetization_manager.h"
#include "ads/register_types.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "support/analytics_test.h"
#include "support/pointer_driver.h"

/// A runtime fixture with the ads layer and its shipped screens, in the United States.
class AdsTest : public AnalyticsTest {
protected:
    using MonetizationManager = Pelkor::Services::Monetization::MonetizationManager;

    AdsTest() {
        options.modules.emplace_back(Ads::RegisterTypes);
        options.device.country = "US";
    }

    static MonetizationManager& Facade() { return MonetizationManager::Instance(); }

    /// Launches, begins the start-up chain and gives it a second.
    Promise<bool> StartUp() {
        Launch();
        Promise<bool> started = Facade().Init();
        PlaySeconds(1);
        return started;
    }

    /// The button of that name that a player could tap now, or null.
    static Engine::SceneObject* Offered(const std::string& name) {
        for (const Engine::Button* button : Engine::FindComponents<Engine::Button>()) {
            if (button->Owner().Name() == name && PointerDriver::CanTap(button->Owner())) {
                return &button->Owner();
            }
        }
        return nullptr;
    }

    /// Taps it, and lets what follows settle.
    void Tap(const std::string& name) {
        ASSERT_NE(Offered(name), nullptr) << name;
        pointer.Tap(*Offered(name));
        PlaySeconds(0.5);
    }

    static bool IsGameReachable() { return PointerDriver::IsClear({270, 480}); }

    /// The names of the events since they were last taken.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names = TakeEvents();
        for (std::string& name : names) {
            name.erase(name.find('='));
        }
        return names;
    }

    PointerDriver pointer{[this] { PlayFrames(); }};
};
