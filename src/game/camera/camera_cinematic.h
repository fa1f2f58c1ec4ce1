#pragma once

#include "engine/scene/transform.h"
#include "game/declarations.h"

namespace Trelvane::Camera {

/// Plays the win sequence, holds a boss level's camera pose, and puts all back between runs.
class CameraCinematic final : public Engine::Component {
public:
    /// After a boss, the camera also drifts in towards its parent's origin.
    void PlayWin();

    /// The main camera's local position, and its local rotation as Euler angles.
    void PlayBossCam(Vec3 position, Vec3 rotation);

    void ResetCameraPosition();

private:
    /// Where something stood when the scene was loaded.
    struct Home {
        static Home Of(Engine::Transform& transform);
        void Return() const;

        Ref<Engine::Transform> transform;
        Vec3 localPosition{0};
        Quat localRotation = Math::kNoRotation;
    };

    void OnCreate() override;
    Routine BossWinRoutine();

    Ref<Engine::SequencePlayer> _winSequencePlayer;
    float _bossWinCamSmoothTime = 0;  ///< seconds
    Ref<SmoothFollow> _smoothFollow;

    Home _own;
    Home _camera;
    bool _isBossCam = false;

    BOOST_DESCRIBE_CLASS(CameraCinematic, (Component), (PlayWin, ResetCameraPosition), (),
                         (_winSequencePlayer, _bossWinCamSmoothTime, _smoothFollow))
};

}  // namespace Trelvane::Camera
