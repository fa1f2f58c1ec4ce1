#include "analytics/velometry/google_velometry.h"

#include "analytics/velometry/google_velometry_config.h"

namespace Pelkor::Services::Analytics {

using Cloud::Sdk::Google::PubSubWrapper;

bool GoogleVelometry::IsReady() const {
    return PubSubWrapper::IsReady();
}

bool GoogleVelometry::IsSwitchedOff() const {
    return !PubSubWrapper::IsConfigured();
}

std::string GoogleVelometry::Name() const {
    return ExternalServices::Analytics::ProvidersNaming::G_VELOMETRY;
}

void GoogleVelometry::Init(Configuration config) {
    if (!Accept(config)) {
        return;
    }
    PubSubWrapper::Init();
    VelometryClient::Init(config);
    debugLogEvents = dynamic_cast<const GoogleVelometryConfig&>(*config).debugLogEvents;
    FlushInitCallBacks();
}

void GoogleVelometry::SendFinalEvents(const Batch& batch, bool flushing) {
    PubSubWrapper::SendEvents(batch, flushing, GenerateEventsLogs(batch));
}

void GoogleVelometry::SendAllUserProperties(const EventParameters& snapshot) {
    PubSubWrapper::SetUserProperty(snapshot, GenerateUserPropLogs());
}

}  // namespace Pelkor::Services::Analytics
