#pragma once

#include "base/json/json.h"
#include "base/promise.h"
#include "kits/social_kit.h"

namespace Pelkor::Tools::Facebook {

/// One GET of the social network's graph, as a promise. The call goes on without this object.
class FBDelegate {
public:
    explicit FBDelegate(std::string route, Kits::SocialKit::GraphParameters parameters = {})
        : _route(std::move(route)), _parameters(std::move(parameters)) {}

    /// Asks the kit in the next frame. Any thread may call.
    void StartCall() const;

    Promise<Json> ResultPromise() const { return _result; }

private:
    Json ReadAnswer(const Kits::SocialKit::Result& answer) const;

    std::string _route;
    Kits::SocialKit::GraphParameters _parameters;
    Promise<Json> _result;
};

}  // namespace Pelkor::Tools::Facebook
