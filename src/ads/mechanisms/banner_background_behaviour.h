#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Pelkor::Services::Monetization::Ads {

/// Shows an image behind the banner for as long as one is asked for.
class BannerBackgroundBehaviour : public Engine::Component {
public:
    /// Null when the scene has none.
    static BannerBackgroundBehaviour* Instance();

    void SetActive(bool status) const;

    Ref<Engine::Image> Background;  ///< on another object than this component's

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(BannerBackgroundBehaviour, (Component), (Background), (), ())
};

}  // namespace Pelkor::Services::Monetization::Ads
