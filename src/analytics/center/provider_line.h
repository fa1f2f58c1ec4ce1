#pragma once

#include <deque>

#include "analytics/center/i_analytics_provider.h"
#include "engine/routines/task.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// One provider, and the deliveries that wait for it to be ready. They reach it in order, and a
/// single timer serves them however many they are.
class ProviderLine {
public:
    using Delivery = std::function<void(IAnalyticsProvider& provider)>;

    explicit ProviderLine(std::unique_ptr<IAnalyticsProvider> provider)
        : _provider(std::move(provider)) {}

    IAnalyticsProvider& Provider() const { return *_provider; }

    /// Before it returns, when the provider is ready. A delivery that throws is lost, alone.
    void Deliver(Delivery delivery);

private:
    Task<> WaitFor();
    void DeliverWhileReady();

    std::unique_ptr<IAnalyticsProvider> _provider;
    std::deque<Delivery> _waiting;
    bool _isPolling = false;
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
