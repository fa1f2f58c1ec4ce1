#pragma once

#include <memory>

namespace Pelkor::Services::Monetization {

/// A service, and how its start went.
template <class T>
class ServiceContainer {
public:
    enum class Progress { Failed = -1, NotYet = 0, Ready = 1 };

    /// Makes a service of its own.
    ServiceContainer() : _owned(std::make_unique<T>()) { Service = _owned.get(); }
    /// Holds one that is owned elsewhere, or none.
    explicit ServiceContainer(T* service) : Service(service) {}

    bool IsCorrectlyInit() const { return CorrectlyInit == Progress::Ready; }

    T* Service = nullptr;
    Progress CorrectlyInit = Progress::NotYet;

private:
    std::unique_ptr<T> _owned;
};

}  // namespace Pelkor::Services::Monetization
