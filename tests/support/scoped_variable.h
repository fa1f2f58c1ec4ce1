#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/environment.h"

/// Sets an environment variable, or unsets it when given no value, until this goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value)
        : _name(name), _before(Platform::EnvironmentVariable(name)) {
        Assign(value);
    }
    ~ScopedVariable() { Assign(_before); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Assign(const std::optional<std::string>& value) const {
        value ? setenv(_name, value->c_str(), 1) : unsetenv(_name);
    }

    const char* _name;
    std::optional<std::string> _before;
};
