/*
 * Takes a mine from landing to blast. `Update` polls until the arming time has passed and the
 * player is in range, `Boom` starts the countdown, and `BoomRoutine` measures the range again
 * before it hits. Both delays run on real time.
 */
#include "game/weapons/landmine.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "game/player/player.h"
#include "game/weapons/disposable_items.h"

namespace Trelvane::Weapons::Bullets {
namespace {

using namespace Engine;

constexpr ParameterId kDetect("detect");
constexpr ParameterId kBoomTime("boom_time");
constexpr std::size_t kCountdownClip = 2;

}  // namespace

void Landmine::OnCreate() {
    _spawnTime = Time::Real();
    DisposableItems::AddDisposable(Owner());
    _player = FindComponent<Player>();

    const auto clips = _mainAnimator->Clips();
    if (clips.size() <= kCountdownClip) {
        throw std::invalid_argument("its animator needs a third clip, the countdown");
    }
    // The ratio of clip length to countdown: a 3 second clip over 1.5 seconds gives 2. A countdown
    // of zero cannot be divided by, so it leaves the parameter alone.
    if (_timeBeforeBoom > 0) {
        _mainAnimator->SetFloat(kBoomTime, clips[kCountdownClip]->Length() / _timeBeforeBoom);
    }
}

void Landmine::OnDestroy() {
    DisposableItems::OnDestroyed(Owner());
}

void Landmine::Update() {
    if (!_booming && Time::Real() - _spawnTime >= _activationTime && IsPlayerInRange()) {
        Boom();
    }
}

bool Landmine::IsPlayerInRange() const {
    return _player && glm::distance(_player->Position(), Position()) <= _detectionRange;
}

void Landmine::Boom() {
    _mainAnimator->SetTrigger(kDetect);
    // Keeps `Update` from starting a second countdown while the player stays near.
    _booming = true;
    StartRoutine(BoomRoutine());
}

Routine Landmine::BoomRoutine() {
    co_await RealSeconds(_timeBeforeBoom);
    if (IsPlayerInRange()) {
        _player->HitByRangeAttack(_player->Position() - Position());
    }
    Destroy(Owner());
    PlayEffect(_boomFx, Position());
}

}  // namespace Trelvane::Weapons::Bullets
