/*
 * Poses a hierarchy from clip 0 of a rig, with time counted in plays. `Advance` does nothing until
 * `Play` has found a rig. The first `ShowPose` asks for the rest pose before it writes any, so
 * `Stop` can return to it.
 */
#include "engine/animation/sequence_player.h"

namespace Engine {

void SequencePlayer::Play() {
    if (!_rig) {
        return;
    }
    _isPlaying = true;
    _plays.reset();
    _rig->ForgetApplied();
    ShowPose();
}

void SequencePlayer::Stop() {
    _isPlaying = false;
    if (!_pose.empty()) {
        _rig->Apply(_rig->RestPose());
    }
}

void SequencePlayer::OnFieldsChanged() {
    if (_clip && !_rig) {
        _rig = Rig(Owner(), {&_clip, 1});
    }
}

void SequencePlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (_autoplay) {
        Play();
    }
}

void SequencePlayer::Advance(float seconds) {
    if (!_isPlaying) {
        return;
    }
    const AnimationClip& clip = _rig->Clip(0);
    const double plays = clip.Length() > 0 ? _plays.value_or(0) + seconds / clip.Length() : 1;
    std::vector<MethodCall> calls;
    _rig->CollectCalls(0, std::exchange(_plays, plays), plays, calls);
    _isPlaying = clip.Loops() || plays < 1;
    ShowPose();
    // Made last, from a local list, so a call that plays or stops this very player has the final
    // word.
    for (const MethodCall& call : calls) {
        call.Invoke();
    }
}

void SequencePlayer::ShowPose() {
    _pose = _rig->RestPose();
    _rig->Sample(0, _plays.value_or(0), _pose);
    _rig->Apply(_pose);
}

}  // namespace Engine
