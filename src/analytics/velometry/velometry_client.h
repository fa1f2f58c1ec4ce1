#pragma once

#include <mutex>

#include "analytics/center/i_analytics_provider.h"
#include "analytics/velometry/pub_sub_wrapper.h"
#include "analytics/velometry/specific_velometry_data_store.h"

namespace Pelkor::Services::Analytics {

using Kits::EventParameters;
using Kits::EventValue;

/// A provider for the maker's own analytics service, less the way there. It adds who and when to
/// each event and sends them in batches: five seconds after the first, or at once when the focus is
/// lost. Each change of a user property sends them all. Its records are stored after every batch.
class VelometryClient : public ExternalServices::Analytics::IAnalyticsProvider {
public:
    void Init(Configuration config) override;
    void SendEvent(const std::string& name, float value, EventParameters parameters) override;
    void SetUserProperty(const std::string& name, const EventValue& value) override;

protected:
    using Batch = std::vector<Cloud::Sdk::Google::PubSubWrapper::Event>;

    /// The data-cache key of this provider's record.
    virtual std::string DATASTORE() const = 0;
    virtual void SendFinalEvents(const Batch& batch, bool flushing) = 0;
    virtual void SendAllUserProperties(const EventParameters& snapshot) = 0;

    /// Texts by which to know a message in the log; empty unless `debugLogEvents` is set.
    std::string GenerateEventsLogs(const Batch& batch) const;
    std::string GenerateUserPropLogs() const;

    bool debugLogEvents = false;

private:
    static void CheckForEventLockedKeysAndFormat(EventParameters& parameters);
    static void ReformatKeysWithUnderscore(EventParameters& parameters);
    static void SetupNameAndGroupAbTest(const std::string& eventName);
    void UpdateEventPayloadWithMandatoryParameters(const std::string& name,
                                                   EventParameters& parameters);

    Task<> BatchEvents();
    void FlushBatching();
    /// The caller holds the lock, which only guards the list: the transport and the store are
    /// reached without it, since what they call may send an event in turn.
    Batch TakeBatch();
    void SendBatch(const Batch& batch, bool flushing);
    void SaveDataStoreState() const;

    static std::string RenameUserPropForbiddenKey(const std::string& name);
    EventParameters GenerateUserPropPayload();

    float GetAndUpdateTotalPlayTime();
    void OnAppFocusChanged(bool hasFocus);

    std::shared_ptr<SpecificVelometryDataStore> _dataStore;
    float _previousPlayTime = 0;  ///< on the game timer

    std::mutex _batchMutex;
    Batch _events;
    bool _isBatching = false;  ///< whether a timer was started for these events

    BOOST_DESCRIBE_CLASS(VelometryClient, (IAnalyticsProvider), (), (), ())
};

}  // namespace Pelkor::Services::Analytics
