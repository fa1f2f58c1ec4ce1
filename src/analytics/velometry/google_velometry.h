#pragma once

#include "analytics/velometry/velometry_client.h"

namespace Pelkor::Services::Analytics {

/// The maker's own analytics, carried by a cloud message queue.
class GoogleVelometry final : public VelometryClient {
public:
    bool IsReady() const override;
    bool IsSwitchedOff() const override;
    std::string Name() const override;
    void Init(Configuration config) override;

private:
    std::string DATASTORE() const override { return "GoogleVelometryDataStore"; }
    void SendFinalEvents(const Batch& batch, bool flushing) override;
    void SendAllUserProperties(const EventParameters& snapshot) override;

    BOOST_DESCRIBE_CLASS(GoogleVelometry, (VelometryClient), (), (), ())
};

}  // namespace Pelkor::Services::Analytics
