#pragma once

#include <set>

#include "base/ref.h"
#include "kits/mediation_kit.h"

namespace Engine {
class SceneObject;
}

namespace Kits {

/// The desktop's mediation: it talks to no one, always has an ad, and shows a panel that says that
/// it is a placeholder.
class DesktopMediation final : public MediationKit {
public:
    void Start(const std::string& sdkKey) override;
    void SetAgeRestricted(bool /*isRestricted*/) override {}
    void SetUserConsent(bool /*consent*/) override {}
    void ShowDebugger() override;

    void Load(Format format, const std::string& unit) override;
    bool IsReady(Format format, const std::string& unit) const override;
    void Show(Format format, const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPlace place) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

private:
    void SwitchBanner(const std::string& unit, bool isShown);

    std::set<std::pair<Format, std::string>> _loaded;
    Ref<Engine::SceneObject> _strip;
};

}  // namespace Kits
