#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace Engine {

/// Owns every started routine, and resumes them in the order in which they were started.
class RoutineScheduler {
public:
    /// Adds the routine's handle to its owner's, then runs its first step; so the routine is
    /// stopped with the rest even if that very step stops them.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersRoutines);

    void ResumeDue();

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace Engine
