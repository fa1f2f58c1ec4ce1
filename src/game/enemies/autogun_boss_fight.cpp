/*
 * Compares the player's height with the trigger's each frame to choose between following and
 * gliding to the anchor. The follower is disabled during the glide, so the two do not compete.
 * After the win the camera keeps its last mode.
 */
#include "game/enemies/autogun_boss_fight.h"

#include "base/maths/interpolation.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "game/camera/smooth_follow.h"
#include "game/player/player.h"

namespace Trelvane {

void AutogunBossFight::Start() {
    _player = Engine::FindComponent<Player>();
    _smoothFollow = Engine::FindComponent<Camera::SmoothFollow>();
}

void AutogunBossFight::Update() {
    if (!_player || _player->HasWon() || Owner().IsDoomed()) {
        return;
    }
    const bool follows = _player->Position().y <= _trigger->Position().y;
    _smoothFollow->SetEnabled(follows);
    if (!follows) {
        // SmoothDamp carries its speed from frame to frame in `_velocity`, which must therefore
        // persist.
        _smoothFollow->SetPosition(Math::SmoothDamp(_smoothFollow->Position(),
                                                    _cameraAnchor->Position(), _velocity,
                                                    _smoothTime, Engine::Time::Delta()));
    }
}

}  // namespace Trelvane
