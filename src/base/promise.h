#pragma once

#include <concepts>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

template <class T = void>
class Promise;

namespace PromiseDetail {

/// The part of a promise that does not depend on its value's type.
class Outcome {
public:
    /// Logs a rejection that nobody came to handle.
    ~Outcome();

    /// The first call counts, and runs `store` before anybody is told; later ones do nothing.
    void Settle(std::exception_ptr error, const std::function<void()>& store);
    void WhenSettled(std::function<void()> continuation);

    bool IsPending() const;
    /// Whoever asks has seen the error, so it no longer counts as unhandled.
    std::exception_ptr Error();

private:
    mutable std::mutex _mutex;
    bool _isSettled = false;
    bool _isObserved = false;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
};

template <class T>
Promise<T> AsPromise(const Promise<T>&);

template <class T>
concept IsPromise = requires(T value) {
    AsPromise(value);
};

template <class Result>
struct Chain {
    using Type = Promise<Result>;
};

template <IsPromise Result>
struct Chain<Result> {
    using Type = decltype(AsPromise(std::declval<Result>()));
};

/// The promise that stands for a handler's result: of its value, or the one that it returns.
template <class Result>
using Chained = typename Chain<std::decay_t<Result>>::Type;

}  // namespace PromiseDetail

/// A pending result that resolves with a value or rejects with an exception, once. Copies share
/// the result. Any thread may settle it; handlers run on that thread, in the order given, or at
/// once when it has already settled. A rejection that nobody handles is logged.
///
/// A handler may return nothing, a value or another promise; what it throws rejects the chain.
template <class T>
class Promise {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static Promise Resolved(Value value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Error>
    static Promise Rejected(Error error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    /// The promise of what the function returns or throws.
    template <class Function>
    static Promise Attempt(Function&& function) {
        Promise promise;
        promise.SettleWith(std::forward<Function>(function));
        return promise;
    }

    void Resolve(Value value = {}) const {
        _shared->Settle(nullptr, [&] { _shared->value = std::move(value); });
    }

    void Reject(std::exception_ptr error) const { _shared->Settle(std::move(error), nullptr); }
    void Reject(const std::string& message) const { Reject(std::runtime_error(message)); }

    template <std::derived_from<std::exception> Error>
    void Reject(Error error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    /// Settles with what the function returns or throws; follows a promise that it returns.
    template <class Function>
    void SettleWith(Function&& function) const {
        using Result = std::invoke_result_t<Function>;
        try {
            if constexpr (PromiseDetail::IsPromise<Result>) {
                function().Forward(*this);
            } else if constexpr (std::is_void_v<Result>) {
                function();
                Resolve();
            } else {
                Resolve(function());
            }
        } catch (...) {
            Reject(std::current_exception());
        }
    }

    bool IsPending() const { return _shared->IsPending(); }

    /// The value of a settled promise; throws its error when it was rejected.
    const Value& Result() const {
        if (const std::exception_ptr error = _shared->Error()) {
            std::rethrow_exception(error);
        }
        return _shared->value.value();
    }

    /// Ends a chain: exactly one of the two is called, with the value or the `exception_ptr`.
    template <class OnValue, class OnError>
    void Done(OnValue onValue, OnError onError) const {
        // Whoever settles or asks holds the shared part, so the handler need not and makes no
        // cycle.
        _shared->WhenSettled([shared = _shared.get(), onValue, onError]() mutable {
            if (const std::exception_ptr error = shared->Error()) {
                onError(error);
            } else {
                Call(onValue, *shared->value);
            }
        });
    }

    /// Ends a chain whose outcome is of no interest, so that a rejection is not logged.
    void Ignore() const {
        Done([] {}, [](const std::exception_ptr& /*error*/) {});
    }

    /// Settles another promise as this one settles.
    void Forward(Promise other) const {
        Done([other](const Value& value) { other.Resolve(value); },
             [other](const std::exception_ptr& error) { other.Reject(error); });
    }

    /// Goes on with the value, which the handler is free not to take. A rejection passes by.
    template <class OnValue>
    auto Then(OnValue onValue) const {
        PromiseDetail::Chained<decltype(Call(onValue, std::declval<const Value&>()))> next;
        Done(
            [next, onValue](const Value& value) mutable {
                next.SettleWith([&] { return Call(onValue, value); });
            },
            [next](const std::exception_ptr& error) { next.Reject(error); });
        return next;
    }

    /// Recovers from a rejection, given as an `exception_ptr`. A value passes by, unless the
    /// handler returns nothing: then the result is a promise without value.
    template <class OnError>
    auto Catch(OnError onError) const {
        using Next = PromiseDetail::Chained<std::invoke_result_t<OnError, std::exception_ptr>>;
        Next next;
        Done(
            [next]([[maybe_unused]] const Value& value) {
                if constexpr (std::same_as<Next, Promise<>>) {
                    next.Resolve();
                } else {
                    next.Resolve(value);
                }
            },
            [next, onError](const std::exception_ptr& error) mutable {
                next.SettleWith([&] { return onError(error); });
            });
        return next;
    }

    /// Runs the action either way, then settles as this promise did.
    Promise Finally(std::function<void()> action) const {
        Promise next;
        Done([next,
              action](const Value& value) { next.SettleWith([&] { return action(), value; }); },
             [next, action](const std::exception_ptr& error) {
                 next.SettleWith([&] { return action(), Rejected(error); });
             });
        return next;
    }

private:
    struct Shared : PromiseDetail::Outcome, std::enable_shared_from_this<Shared> {
        void Settle(std::exception_ptr error, const std::function<void()>& store) {
            const auto keptAlive = this->shared_from_this();  // a handler may drop the last copy
            Outcome::Settle(std::move(error), store);
        }

        std::optional<Value> value;
    };

    template <class OnValue>
    static auto Call(OnValue& onValue, [[maybe_unused]] const Value& value) {
        if constexpr (std::invocable<OnValue&>) {
            return onValue();
        } else {
            return onValue(value);
        }
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

/// Resolves once all have resolved; rejects with the first rejection.
Promise<> WhenAll(const std::vector<Promise<>>& promises);

/// The same, with the values in the order of the list.
template <class T>
Promise<std::vector<T>> WhenAll(const std::vector<Promise<T>>& promises) {
    const auto values = std::make_shared<std::deque<T>>(promises.size());
    std::vector<Promise<>> stored;
    for (std::size_t i = 0; i < promises.size(); ++i) {
        stored.push_back(promises[i].Then([values, i](const T& value) { (*values)[i] = value; }));
    }
    return WhenAll(stored).Then(
        [values] { return std::vector<T>(values->begin(), values->end()); });
}
