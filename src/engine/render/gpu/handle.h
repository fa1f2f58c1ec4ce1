#pragma once

#include <memory>
#include <utility>

namespace Engine::Gpu {

/// Expires with the device, and with it the GL context that gave names their meaning.
using Lifetime = std::weak_ptr<const void>;

/// Owns the name of one GL object. Assets hold these and may outlive the device: the name is then
/// simply forgotten.
class Handle {
public:
    using Delete = void (*)(int count, const unsigned* names);

    Handle() = default;
    Handle(Lifetime lifetime, unsigned name, Delete erase)
        : _lifetime(std::move(lifetime)), _name(name), _erase(erase) {}

    /// For the objects that GL makes with a `glGen...` function.
    Handle(Lifetime lifetime, void (*generate)(int count, unsigned* names), Delete erase)
        : Handle(std::move(lifetime), 0U, erase) {
        generate(1, &_name);
    }

    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_lifetime, other._lifetime);
        std::swap(_name, other._name);
        std::swap(_erase, other._erase);
        return *this;
    }

    ~Handle() {
        if (IsAlive()) {
            _erase(1, &_name);
        }
    }

    bool IsAlive() const { return !_lifetime.expired(); }
    unsigned Name() const { return _name; }

private:
    Lifetime _lifetime;
    unsigned _name = 0;
    Delete _erase = nullptr;
};

}  // namespace Engine::Gpu
