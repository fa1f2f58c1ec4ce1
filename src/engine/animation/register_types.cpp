/*
 * Registers the clip, controller and player classes with the reflection system in a single call.
 */
#include "engine/animation/register_types.h"

#include "base/reflection/register.h"
#include "engine/animation/animator.h"
#include "engine/animation/sequence_player.h"

namespace Engine {

void RegisterAnimationTypes() {
    Reflection::Register<AnimationClip, AnimationController, Animator, SequencePlayer>();
}

}  // namespace Engine
