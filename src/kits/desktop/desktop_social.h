#pragma once

#include "kits/social_kit.h"

namespace Kits {

/// Starts a frame after it is asked to, and contacts no one: every login is cancelled, and every
/// graph request fails.
class DesktopSocial final : public SocialKit {
public:
    void Start(std::function<void()> onStarted, std::function<void(bool)> onHide) override;
    bool IsInitialized() const override { return _isInitialized; }

    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float valueToSum,
                     const EventParameters& parameters) override;

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Callback callback) override;
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}

    void GraphGet(const std::string& path, const GraphParameters& parameters,
                  Callback callback) override;

private:
    bool _isInitialized = false;
};

}  // namespace Kits
