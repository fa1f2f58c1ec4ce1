#pragma once

#include "ads/consent/pelkor_gdpr_pop_up.h"
#include "engine/assets/template.h"

namespace Pelkor::Services::ExternalServices::GDPR {

class GDPRConfig : public Engine::Asset {
public:
    /// The packaged asset, or a blank one when there is none.
    static GDPRConfig& Instance();

    Engine::Template<PelkorGDPRPopUp> PopUpAsset;
    std::string linkToPrivacy;  ///< by default the setting `links.privacy_policy`

    BOOST_DESCRIBE_CLASS(GDPRConfig, (Asset), (PopUpAsset, linkToPrivacy), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::GDPR
