#pragma once

#include "analytics/center/i_analytics_provider.h"
#include "analytics/center/providers_naming.h"
#include "base/context.h"
#include "base/reflection/register.h"
#include "support/event_text.h"

/// What the recording provider was given: events as "name=value, key: value, ...", and user
/// properties as "key: value".
struct Recording {
    std::vector<std::string> events;
    std::vector<std::string> properties;
};

/// Stands for the outside service that the game addresses as "Amplitude" but does not ship, and
/// records what reaches it in the `Recording` that the test provides.
class RecordingProvider final
    : public Pelkor::Services::ExternalServices::Analytics::IAnalyticsProvider {
public:
    bool IsReady() const override { return true; }
    std::string Name() const override {
        return Pelkor::Services::ExternalServices::Analytics::ProvidersNaming::AMPLITUDE;
    }

    void Init(Configuration config) override {
        if (Accept(std::move(config))) {
            FlushInitCallBacks();
        }
    }

    void SendEvent(const std::string& name, float value,
                   Kits::EventParameters parameters) override {
        State<Recording>().events.push_back(EventText(name, value, parameters));
    }

    void SetUserProperty(const std::string& name, const Kits::EventValue& value) override {
        State<Recording>().properties.push_back(name + ": " + Kits::ToText(value));
    }

    BOOST_DESCRIBE_CLASS(RecordingProvider, (IAnalyticsProvider), (), (), ())
};

/// A module that adds the recording provider, which records into `recording` across launches.
inline std::function<void()> RecordInto(std::shared_ptr<Recording> recording) {
    return [recording] {
        Context::Current().Provide<Recording>(recording);
        Reflection::Register<RecordingProvider>();
    };
}
