/*
 * Plays a warning panel's animations: the panel registers itself in shared state on creation, and
 * DisplayWarning triggers whichever is registered.
 */
#include "core/widgets/environment_checker.h"

#include "base/context.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kShowDelay = 1;  ///< real seconds
constexpr float kCloseTime = 1;  ///< game seconds

}  // namespace

void EnvironmentCheckerBehaviour::OnClose() {
    animator->SetTrigger("Close");
    Engine::Destroy(Owner(), kCloseTime);
}

void EnvironmentCheckerBehaviour::OnCreate() {
    EnvironmentChecker::environmentCheckerBehaviour() = *this;
}

Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
    return State<Ref<EnvironmentCheckerBehaviour>>();
}

Routine EnvironmentChecker::DisplayWarning() {
    co_await RealSeconds(kShowDelay);
    // Looked up after the wait, so a panel created during that second is the one shown; one must
    // exist by now.
    environmentCheckerBehaviour()->animator->SetTrigger("Show");
}
