#pragma once

#include "base/promise.h"
#include "core/scheduling/main_thread_executor.h"

namespace Pelkor::Tools::Extensions {

/// Continuations whose code runs on the main thread, whichever thread settles the promise. What
/// that code throws is logged by the executor, and the result then never settles.
class PromiseExtensions {
    using Executor = Services::DevTools::MainThreadExecutor;

public:
    /// Runs the step in the frame after the source resolves. The result follows the promise that
    /// the step returns; when it returns nothing, the result has the source's value.
    template <class T, class Step>
    static auto ThenInMainThread(const Promise<T>& source, Step step) {
        using Value = typename Promise<T>::Value;
        const auto call = [step]([[maybe_unused]] const Value& value) {
            if constexpr (std::is_void_v<T>) {
                return step();
            } else {
                return step(value);
            }
        };
        using Returned = std::invoke_result_t<decltype(call), const Value&>;
        std::conditional_t<std::is_void_v<Returned>, Promise<T>, Returned> result;
        const auto run = [call, result](const Value& value) {
            if constexpr (std::is_void_v<Returned>) {
                call(value);
                result.Resolve(value);
            } else {
                call(value).Forward(result);
            }
        };
        source.Done(
            [run](const Value& value) { Executor::ExecuteInFrame([run, value] { run(value); }); },
            [result](const std::exception_ptr& error) { result.Reject(error); });
        return result;
    }

    /// Runs the handler in the late pass after the source rejects; the result then rejects too.
    template <class T>
    static Promise<T> CatchInMainThread(const Promise<T>& source,
                                        std::function<void(std::exception_ptr)> handler) {
        Promise<T> result;
        source.Done([result](const typename Promise<T>::Value& value) { result.Resolve(value); },
                    [result, handler](const std::exception_ptr& error) {
                        Executor::ExecuteInLateFrame([result, handler, error] {
                            handler(error);
                            result.Reject(error);
                        });
                    });
        return result;
    }

    /// Runs the action in the frame after the source settles; the result does not wait for it.
    template <class T>
    static Promise<T> FinallyInMainThread(const Promise<T>& source, std::function<void()> action) {
        return source.Finally([action] { Executor::ExecuteInFrame(action); });
    }
};

}  // namespace Pelkor::Tools::Extensions
