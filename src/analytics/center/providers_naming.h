#pragma once

namespace Pelkor::Services::ExternalServices::Analytics {

/// The names by which senders address a provider, or leave it out.
struct ProvidersNaming {
    static constexpr const char* AMPLITUDE = "Amplitude";
    static constexpr const char* G_VELOMETRY = "GoogleVelometry";
    static constexpr const char* EDITOR = "EditorProvider";
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
