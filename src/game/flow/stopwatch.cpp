/*
 * Uses an object's destruction as the alarm: `StartWatch` fills in the delay and callback, `Start`
 * then schedules the destruction, and `OnDestroy` calls back.
 */
#include "game/flow/stopwatch.h"

#include "engine/scene/scene_object.h"

namespace Trelvane::Timer {

void Stopwatch::StartWatch(float time, std::function<void()> onDeath) {
    auto& watch = Engine::SceneObject::Create("Stopwatch").AddComponent<Stopwatch>();
    watch._timer = time;
    watch._onDeath = std::move(onDeath);
}

void Stopwatch::Start() {
    Engine::Destroy(Owner(), _timer);
}

void Stopwatch::OnDestroy() {
    if (_onDeath) {
        _onDeath();
    }
}

}  // namespace Trelvane::Timer
