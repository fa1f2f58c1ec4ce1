#pragma once

#include "engine/assets/asset.h"

namespace Pelkor::Services::ExternalServices::PelkorerChecker {

class IsPelkorerSettings final : public Engine::Asset {
public:
    bool EnforceAndroid = false;  ///< makes every user of the build staff

    BOOST_DESCRIBE_CLASS(IsPelkorerSettings, (Asset), (EnforceAndroid), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::PelkorerChecker
