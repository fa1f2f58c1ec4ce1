#include "engine/routines/routine_scheduler.h"

#include "engine/routines/routine_run.h"

namespace Engine {

RoutineHandle RoutineScheduler::Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    _runs.push_back(run);
    std::erase_if(ownersRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    ownersRoutines.emplace_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeDue() {
    // By index, since a routine may start others; those have had their step for this frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        _runs[i]->Advance();
    }
    std::erase_if(_runs, [](const auto& run) { return run->HasEnded(); });
}

}  // namespace Engine
