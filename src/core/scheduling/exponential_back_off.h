#pragma once

#include <functional>
#include <limits>

#include "core/scheduling/sequence.h"

namespace Pelkor::Tools::Class {

/// Repeats an operation after its failures, waiting longer each time, until it succeeds or has
/// failed too often. The operation reports back through `Succeded` and `Failed`.
class ExponentialBackOff {
public:
    static constexpr int kNoLimit = -1;

    /// The operation is given the number of failures so far. The wait is in game seconds.
    ExponentialBackOff(std::function<void(int attempt)> actionToRepeat, float intitialTimeToWait,
                       float multiplicator,
                       int maximumRepetition = std::numeric_limits<int>::max());
    ExponentialBackOff(const ExponentialBackOff&) = delete;
    ~ExponentialBackOff() { CancelRetry(); }

    /// Cancels a pending retry and forgets the failures.
    void Reset();
    /// Resets, and makes the first attempt.
    void Start();
    void Failed();
    /// Shortens the wait again, but keeps the count of failures.
    void Succeded();

    float CurrentDelay() const { return _currentDelay; }
    int RepetitionIndex() const { return _nbRepeated; }
    bool HasSucceded() const { return _hasSucceded; }
    bool HasFailed() const { return _hasFailed; }
    bool IsPending() const { return !_hasSucceded && !_hasFailed; }

private:
    void CancelRetry();

    std::function<void(int)> _actionToRepeat;
    float _initialTimeToWait;
    float _multiplicator;
    int _maximumRepetition;
    float _currentDelay = 0;
    int _nbRepeated = 0;
    bool _hasSucceded = false;
    bool _hasFailed = false;
    Services::DevTools::Sequence _currentSequence;
};

}  // namespace Pelkor::Tools::Class
