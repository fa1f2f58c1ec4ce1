#pragma once

#include "engine/assets/asset.h"

namespace Pelkor::Services::Monetization::Ads {

/// The base of a mediation provider's configuration.
class AdsConfigTemplate : public Engine::Asset {
public:
    /// The provider that it pairs with, whatever the letter case.
    const std::string& Name() const { return name; }

protected:
    explicit AdsConfigTemplate(std::string provider) : name(std::move(provider)) {}

    std::string name;

    BOOST_DESCRIBE_CLASS(AdsConfigTemplate, (Asset), (), (name), ())
};

}  // namespace Pelkor::Services::Monetization::Ads
