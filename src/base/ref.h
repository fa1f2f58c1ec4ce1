#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "base/object.h"

/// Thrown by following a handle that is unset or whose target is gone.
class DeadReferenceError : public std::logic_error {
public:
    DeadReferenceError() : std::logic_error("Followed a reference that is unset or destroyed") {}
};

/// A handle to an object owned elsewhere. It tests false once its target is destroyed, and throws
/// if followed then. `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _life(static_cast<const Object&>(target)._life) {}
    Ref(T* target) : Ref(target != nullptr ? Ref(*target) : Ref()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null when there is none.
    T* Get() const { return _life.expired() ? nullptr : _target; }

    explicit operator bool() const { return !_life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) {
            throw DeadReferenceError();
        }
        return *_target;
    }

    /// The same target as another class, or an unset handle when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// Handles keep their identity, and their order as keys, after the target is gone.
    bool operator==(const Ref& other) const { return !(*this < other) && !(other < *this); }
    bool operator<(const Ref& other) const { return _life.owner_before(other._life); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _life;
};
