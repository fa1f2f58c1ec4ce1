#pragma once

#include "engine/scene/component.h"

namespace Trelvane::Ui {

/// Spins a wheel of four quarters, and eases it to rest on one of them.
class WheelRotator final : public Engine::Component {
public:
    void Throw(int index);
    void Throw() { Throw(_testIndex); }

private:
    void Update() override;

    float _duration = 1;          ///< real seconds
    int _baseTargetAngle = 2160;  ///< degrees turned to rest on the first quarter
    int _testIndex = 0;

    float _t = 0;  ///< real seconds since the throw
    bool _throwed = false;
    int _alphaTarget = 0;  ///< degrees

    BOOST_DESCRIBE_CLASS(WheelRotator, (Component), ((void(int))Throw, (void())Throw), (),
                         (_duration, _baseTargetAngle, _testIndex))
};

}  // namespace Trelvane::Ui
