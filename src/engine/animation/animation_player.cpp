/*
 * Advances the enabled animation players once per call of AdvanceAll, through a shared roster that
 * they join on enabling and leave on disabling.
 */
#include "engine/animation/animation_player.h"

#include "base/context.h"
#include "engine/scene/lifecycle.h"
#include "engine/time.h"

namespace Engine {

void AnimationPlayer::AdvanceAll() {
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::UnscaledDelta();
    State<Roster<AnimationPlayer>>().ForEach([&](AnimationPlayer& player) {
        const float seconds = (player.realTime ? realSeconds : gameSeconds) * player.speed;
        // A negative speed is held at 0, so a player stands still instead of running backwards.
        CallGuarded(player, [&] { player.Advance(std::max(seconds, 0.0F)); });
    });
}

void AnimationPlayer::OnEnable() {
    State<Roster<AnimationPlayer>>().Add(*this);
}

void AnimationPlayer::OnDisable() {
    State<Roster<AnimationPlayer>>().Remove(*this);
}

}  // namespace Engine
