/*
 * Retries an operation through one-shot sequences that wait and then call it again. The operation
 * must report each attempt through `Failed` or `Succeded`, since nothing here judges its outcome;
 * only `Failed` schedules another attempt.
 */
#include "core/scheduling/exponential_back_off.h"

namespace Pelkor::Tools::Class {

ExponentialBackOff::ExponentialBackOff(std::function<void(int)> actionToRepeat,
                                       float intitialTimeToWait, float multiplicator,
                                       int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(intitialTimeToWait),
      _multiplicator(multiplicator),
      _maximumRepetition(maximumRepetition) {
    Reset();
}

void ExponentialBackOff::Reset() {
    CancelRetry();
    Succeded();
    _nbRepeated = 0;
}

void ExponentialBackOff::Start() {
    Reset();
    _hasSucceded = false;
    _actionToRepeat(0);
}

void ExponentialBackOff::Failed() {
    _hasSucceded = false;
    ++_nbRepeated;
    // With a maximum of 3, the first two failures schedule retries and the third gives up.
    if (_maximumRepetition != kNoLimit && _nbRepeated >= _maximumRepetition) {
        _hasFailed = true;
        return;
    }
    CancelRetry();
    _currentSequence = Services::DevTools::Sequence::Create();
    _currentSequence.AddDelay(_currentDelay)
        .AddAction([this] { _actionToRepeat(_nbRepeated); })
        .Run();
    // The sequence already holds its own delay, so this affects the next failure: 1 second and a
    // multiplicator of 2 give waits of 1, 2 and 4.
    _currentDelay *= _multiplicator;
}

void ExponentialBackOff::Succeded() {
    _hasFailed = false;
    _hasSucceded = true;
    _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::CancelRetry() {
    if (_currentSequence.IsRunning()) {
        _currentSequence.StopNow();
    }
}

}  // namespace Pelkor::Tools::Class
