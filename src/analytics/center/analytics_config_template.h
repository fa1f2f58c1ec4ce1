#pragma once

#include "engine/assets/asset.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// The configuration of one provider: which it is, and which kinds of event are addressed to it.
class AnalyticsConfigTemplate : public Engine::Asset {
public:
    /// The provider that it pairs with, whatever the letter case.
    const std::string& Name() const { return name; }
    /// The editor menu that opens the outside service's own settings.
    const std::string& LinkToMenu() const { return linkToMenu; }
    bool UseForGamePlay() const { return useForGamePlay; }
    /// Whether it receives user-acquisition events.
    bool UseForUA() const { return useForUA; }

protected:
    enum class Receives { Nothing, GamePlay, Everything };

    AnalyticsConfigTemplate(std::string provider, Receives receives, std::string menu = "")
        : name(std::move(provider)),
          linkToMenu(std::move(menu)),
          useForGamePlay(receives != Receives::Nothing),
          useForUA(receives == Receives::Everything) {}

    std::string name;
    std::string linkToMenu;
    bool useForGamePlay;
    bool useForUA;

    BOOST_DESCRIBE_CLASS(AnalyticsConfigTemplate, (Asset), (),
                         (name, linkToMenu, useForGamePlay, useForUA), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
