#pragma once

#include <string>

#include "core/singletons/singleton.h"

namespace Pelkor::Services::ExternalServices::GDPR {

/// Where the device is, for a host without a geolocation kit: it may always be in Europe.
class EditorGDPRBridge {
public:
    virtual ~EditorGDPRBridge() = default;

    virtual bool IsInEurope() const;
    virtual std::string GetIsoCode() const;
    virtual std::string GetTimeZone() const;
};

/// Asks the geolocation kit anew at every query.
class AndroidGDPRBridge : public EditorGDPRBridge {
public:
    bool IsInEurope() const override;
    std::string GetIsoCode() const override;
    std::string GetTimeZone() const override;
};

/// The bridge that the consent code asks.
class GDPRBridge final : public AndroidGDPRBridge, public Tools::Class::Singleton<GDPRBridge> {};

}  // namespace Pelkor::Services::ExternalServices::GDPR
