#pragma once

#include "base/event.h"

namespace Pelkor::Tools::Class {

/// A value that tells of every assignment, equal or not, before it takes it.
template <class T>
class ObservableProperty {
public:
    ObservableProperty() = default;
    explicit ObservableProperty(T initialValue) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void SetValue(T value) {
        NotifyChange(_value, value);
        _value = std::move(value);
    }

    void NotifyChange(const T& previousValue, const T& currentValue) const {
        OnValueChanged.Raise(previousValue, currentValue);
    }

    Event<T, T> OnValueChanged;  ///< the previous value, then the new one

private:
    T _value{};
};

}  // namespace Pelkor::Tools::Class
