/*
 * Records the poses of its own object and of the main camera at creation, so that a reset can undo
 * whatever a run did to them. A boss pose replaces the camera's local one and sets a flag, which
 * makes a later win also start an endless drift. A reset clears that flag, so a boss pose has to
 * be applied after it, not before.
 */
#include "game/camera/camera_cinematic.h"

#include "base/maths/interpolation.h"
#include "engine/animation/sequence_player.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "game/camera/smooth_follow.h"

namespace Trelvane::Camera {
namespace {

/// No camera is enabled yet while a scene's components are being created.
Engine::Transform& FindMainCamera() {
    for (const Engine::Camera* camera : Engine::FindComponents<Engine::Camera>()) {
        // A camera with a target of its own is passed over.
        if (!camera->target) {
            return camera->GetTransform();
        }
    }
    throw std::logic_error("the scene has no main camera");
}

}  // namespace

CameraCinematic::Home CameraCinematic::Home::Of(Engine::Transform& transform) {
    return {transform, transform.LocalPosition(), transform.LocalRotation()};
}

void CameraCinematic::Home::Return() const {
    transform->SetLocalPosition(localPosition);
    transform->SetLocalRotation(localRotation);
}

void CameraCinematic::PlayWin() {
    _smoothFollow->SetEnabled(true);
    _winSequencePlayer->Play();
    if (_isBossCam) {
        StartRoutine(BossWinRoutine());
    }
}

void CameraCinematic::PlayBossCam(Vec3 position, Vec3 rotation) {
    _isBossCam = true;
    _camera.transform->SetLocalPosition(position);
    _camera.transform->SetLocalRotation(Math::FromEuler(rotation));
}

void CameraCinematic::ResetCameraPosition() {
    _smoothFollow->SetEnabled(true);
    _isBossCam = false;
    // The drift never ends by itself and would go on pulling the camera away from the restored
    // pose.
    StopAllRoutines();
    _winSequencePlayer->Stop();
    _own.Return();
    _camera.Return();
}

void CameraCinematic::OnCreate() {
    _own = Home::Of(GetTransform());
    _camera = Home::Of(FindMainCamera());
}

Routine CameraCinematic::BossWinRoutine() {
    // Lives in the coroutine's frame, so the damping keeps its speed from one frame to the next.
    Vec3 velocity(0);
    while (true) {
        Engine::Transform& camera = *_camera.transform;
        camera.SetLocalPosition(Math::SmoothDamp(camera.LocalPosition(), Vec3(0), velocity,
                                                 _bossWinCamSmoothTime, Engine::Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace Trelvane::Camera
