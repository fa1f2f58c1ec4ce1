/*
 * Queues deliveries for one provider and hands them over in order, at once if it is ready and
 * otherwise from a polling loop that ends when the queue is empty.
 */
#include "analytics/center/provider_line.h"

namespace Pelkor::Services::ExternalServices::Analytics {

namespace {

constexpr double kPollInterval = 0.05;  ///< real seconds

}  // namespace

void ProviderLine::Deliver(Delivery delivery) {
    if (_provider->IsSwitchedOff()) {
        return;
    }
    _waiting.push_back(std::move(delivery));
    DeliverWhileReady();
    if (!_isPolling) {
        WaitFor();
    }
}

Task<> ProviderLine::WaitFor() {
    _isPolling = true;
    while (!_waiting.empty()) {
        co_await Engine::Tasks::Delay(kPollInterval);
        DeliverWhileReady();
    }
    _isPolling = false;
}

void ProviderLine::DeliverWhileReady() {
    while (!_waiting.empty() && _provider->IsReady()) {
        // Taken off the queue before it runs, so that a delivery that calls Deliver again does not
        // meet itself at the front.
        const Delivery delivery = std::move(_waiting.front());
        _waiting.pop_front();
        Promise<>::Attempt([&] { delivery(*_provider); }).Ignore();
    }
}

}  // namespace Pelkor::Services::ExternalServices::Analytics
