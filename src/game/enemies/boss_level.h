#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/saved_number.h"

namespace Trelvane::BadGuys {

/// Counts one boss's defeats, and makes it harder with each of the first eight. A range holds the
/// value for a boss never beaten, then the value for one beaten eight times or more.
class BossLevel final : public Engine::Component {
public:
    static float GetValueLerp(Vec2 range, int level);

    /// As the banner before the fight shows it.
    const std::string& BossName() const { return _bossName; }

    int CurrentLevel() const { return Defeats().Get(); }
    void SetCurrentLevel(int level) { Defeats().Set(level); }

    bool ChangeLookSpeed() const { return _changeLookSpeed; }
    bool ChangeFireRate() const { return _changeFireRate; }
    bool ChangeBulletSpeed() const { return _changeBulletSpeed; }

    float GetLookSpeed() const { return GetValueLerp(_lookSpeedRange, CurrentLevel()); }
    float GetFireRate() const { return GetValueLerp(_fireRateRange, CurrentLevel()); }
    float GetBulletSpeed() const { return GetValueLerp(_bulletSpeedRange, CurrentLevel()); }

    void KillBoss();

private:
    SavedNumber Defeats() const { return {_bossKey + "_LEVEL"}; }

    std::string _bossKey;
    std::string _bossName;
    bool _changeLookSpeed = false;
    Vec2 _lookSpeedRange{0};
    bool _changeFireRate = false;
    Vec2 _fireRateRange{0};
    bool _changeBulletSpeed = false;
    Vec2 _bulletSpeedRange{0};
    Ref<Engine::SceneObject> _keyFx;  ///< destroyed with the boss; may be unset

    BOOST_DESCRIBE_CLASS(BossLevel, (Component), (), (),
                         (_bossKey, _bossName, _changeLookSpeed, _lookSpeedRange, _changeFireRate,
                          _fireRateRange, _changeBulletSpeed, _bulletSpeedRange, _keyFx))
};

}  // namespace Trelvane::BadGuys
