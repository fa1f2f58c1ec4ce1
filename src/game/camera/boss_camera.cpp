/*
 * On being enabled, hands its stored pose to the scene's camera cinematic, and does nothing if
 * there is none.
 */
#include "game/camera/boss_camera.h"

#include "engine/scene/scenes.h"
#include "game/camera/camera_cinematic.h"

namespace Trelvane::Camera {

void BossCamera::OnEnable() {
    if (auto* cinematic = Engine::FindComponent<CameraCinematic>()) {
        cinematic->PlayBossCam(_initialPosition, _initialRotation);
    }
}

}  // namespace Trelvane::Camera
