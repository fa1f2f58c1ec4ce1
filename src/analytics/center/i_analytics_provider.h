#pragma once

#include "analytics/center/analytics_config_template.h"
#include "analytics/center/event_parameters_keys.h"

namespace Pelkor::Services::ExternalServices::Analytics {

/// A destination of analytics. The centre makes one of each registered subclass, starts it with the
/// configuration of its name, and hands it nothing until it is ready.
class IAnalyticsProvider : public Object {
public:
    using Configuration = std::shared_ptr<AnalyticsConfigTemplate>;

    virtual bool IsReady() const = 0;
    /// True of a provider that cannot become ready in this launch, so that nothing is kept for it.
    virtual bool IsSwitchedOff() const { return false; }
    virtual std::string Name() const = 0;

    /// Ends with `FlushInitCallBacks`. Without a configuration it only warns.
    virtual void Init(Configuration config) = 0;

    virtual void SendEvent(const std::string& name, float value, EventParameters parameters) = 0;
    virtual void SetUserConsent(bool /*consent*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const EventValue& /*value*/) {}
    virtual void SaveUserProperties() {}
    virtual void WarningAboutNullConfig() const;

    /// Runs the callback at once when the provider is ready, and otherwise at every later flush.
    void RegisterInitializationCallBack(std::function<void()> callback);
    void FlushInitCallBacks() const;

protected:
    /// How every `Init` begins: keeps the configuration, or warns and gives false for none.
    bool Accept(Configuration config);

    Configuration configuration;

private:
    std::vector<std::function<void()>> _initCallBacks;

    BOOST_DESCRIBE_CLASS(IAnalyticsProvider, (Object), (), (), ())
};

}  // namespace Pelkor::Services::ExternalServices::Analytics
