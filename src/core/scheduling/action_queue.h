#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "base/log.h"

namespace Pelkor::Services::DevTools {

/// Actions that any thread adds and the main thread runs. Draining it empty takes no lock.
template <class... Arguments>
class ActionQueue {
public:
    using Action = std::function<void(Arguments...)>;
    enum class Runs { Once, EveryPass };

    void Add(Action action, Runs runs = Runs::Once) {
        const std::scoped_lock lock(_mutex);
        (runs == Runs::Once ? _oneShot : _persistent).push_back(std::move(action));
        _hasWork = true;
    }

    /// Runs, outside the lock, the one-shot actions added so far and then the persistent ones.
    void Drain(Arguments... arguments) {
        if (!_hasWork) {
            return;
        }
        TakeBatch();
        for (const Action& action : _batch) {
            Log::Guarded([&] { action(arguments...); });
        }
        _batch.clear();
    }

private:
    void TakeBatch() {
        const std::scoped_lock lock(_mutex);
        _batch.swap(_oneShot);
        _batch.insert(_batch.end(), _persistent.begin(), _persistent.end());
        _hasWork = !_persistent.empty();
    }

    std::mutex _mutex;
    std::vector<Action> _oneShot;
    std::vector<Action> _persistent;
    std::vector<Action> _batch;  ///< the main thread's; kept for its capacity
    std::atomic<bool> _hasWork = false;
};

}  // namespace Pelkor::Services::DevTools
