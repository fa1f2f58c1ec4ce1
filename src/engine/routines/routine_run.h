#pragma once

#include <cstdint>
#include <optional>

#include "engine/routines/routine.h"

namespace Engine {

/// A started routine, with the chain of routines that it is awaiting.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    /// Runs to the next wait, when the present one is over. What the routine throws is logged.
    void Advance();
    void Stop();
    bool HasEnded() const { return _hasEnded; }

    /// For awaiters: goes on inside another routine, or rests until a wait is over.
    void Enter(Routine::Frame frame);
    void WaitFor(const Wait& wait);

private:
    void RunToNextWait();

    std::optional<Routine> _outermost;
    Routine::Frame _innermost;
    const Wait* _wait = nullptr;  ///< lives in the innermost frame
    std::uint64_t _waitingSinceFrame = 0;
    bool _isExecuting = false;
    bool _hasEnded = false;
};

}  // namespace Engine
