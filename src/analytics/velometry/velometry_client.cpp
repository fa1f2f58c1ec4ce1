/*
 * Adds identity, session and play time to analytics events, gathers them into batches, and hands
 * them to the transport that a derived class supplies. SendEvent completes the parameters first
 * and takes the mutex only to queue the event; a delayed task or a loss of focus later takes the
 * whole list. User properties skip the queue: each change is recorded and a full snapshot goes out
 * at once. Init must come before events and properties, because both use the record it loads. The
 * session record is shared with other clients through State, while the play time and the
 * properties belong to this one.
 */
#include "analytics/velometry/velometry_client.h"

#include "analytics/center/analytics_center.h"
#include "analytics/center/utc_time.h"
#include "analytics/velometry/keys.h"
#include "analytics/velometry/velometry_session.h"
#include "base/log.h"
#include "base/maths/random.h"
#include "base/text/strings.h"
#include "core/scheduling/game_timer.h"
#include "core/scheduling/main_thread_executor.h"
#include "core/staff/device_identifier_manager.h"
#include "core/storage/data_cache.h"
#include "engine/runtime.h"

namespace Pelkor::Services::Analytics {

namespace {

using namespace ExternalServices::Analytics;
using DevTools::GameTimer;
using DevTools::Cache::DataCache;

constexpr double kBatchTime = 5;              ///< real seconds
constexpr const char* kPlatform = "android";  ///< what the service knows this game under

// An absent text becomes a null value, which RemoveNulls later drops, so the key is left out
// instead of being sent empty.
EventValue ValueOf(const std::optional<std::string>& text) {
    return text ? EventValue(*text) : EventValue();
}

// Turns 32 digits into the 8-4-4-4-12 form. Each position counts the hyphens already put in: after
// the one at 8, the next group fills 9 to 12 and its hyphen goes to 13. The text needs at least 20
// characters, or insert throws.
std::string Hyphenated(std::string uuid) {
    for (const std::size_t position : {8, 13, 18, 23}) {
        uuid.insert(position, "-");
    }
    return uuid;
}

}  // namespace

void VelometryClient::Init(Configuration config) {
    // The callback captures this without owning it, so the client must still exist whenever the
    // focus changes.
    DevTools::MainThreadExecutor::ExecuteOnEachFocusChange(
        [this](bool hasFocus) { OnAppFocusChanged(hasFocus); });
    configuration = std::move(config);
    _dataStore = DataCache::GetOne<SpecificVelometryDataStore>(DATASTORE());
    // With nothing stored, the client starts from zero play time and no properties. The other
    // methods dereference the record without a check, so it must be set here.
    if (!_dataStore) {
        _dataStore = std::make_shared<SpecificVelometryDataStore>();
    }
    // Being null it is never sent itself, but its arrival sends the first snapshot.
    AnalyticsCenter::SetUserProperty("init", {}, {Name()});
}

void VelometryClient::SendEvent(const std::string& name, float value, EventParameters parameters) {
    // The caller's keys are cleaned before the mandatory ones go in, so the renaming cannot touch
    // the client's own keys. Nulls are removed last because the mandatory values may be null too.
    CheckForEventLockedKeysAndFormat(parameters);
    UpdateEventPayloadWithMandatoryParameters(name, parameters);
    EventParametersKeys::RemoveNulls(parameters);

    const std::scoped_lock lock(_batchMutex);
    _events.push_back({name, value, std::move(parameters)});
    // Only the event that finds no batch under way starts a timer. Events at 0, 2 and 4 seconds
    // share the one started at 0 and leave together at about 5.
    if (!std::exchange(_isBatching, true)) {
        BatchEvents();
    }
}

void VelometryClient::CheckForEventLockedKeysAndFormat(EventParameters& parameters) {
    // Spaces are replaced first, so that a key which matches a reserved one only once it has
    // underscores is still caught.
    ReformatKeysWithUnderscore(parameters);
    EventParametersKeys::RenameForbiddenKeys(parameters, Keys::eventReservedKeys);
}

void VelometryClient::ReformatKeysWithUnderscore(EventParameters& parameters) {
    EventParametersKeys::RenameKeys(
        parameters, [](const std::string& key) { return Strings::Replace(key, " ", "_"); });
}

void VelometryClient::SetupNameAndGroupAbTest(const std::string& eventName) {
    // "ab price high" records the test "price" and the group "high". A name with another first
    // word or another number of words leaves the record as it was.
    const std::vector<std::string> words = Strings::Split(eventName, ' ');
    if (words.size() == 3 && words[0] == "ab") {
        CommonVelometryDataStore& record = State<VelometrySession>().Record();
        record.abTestName = words[1];
        record.abGroupName = words[2];
    }
}

void VelometryClient::UpdateEventPayloadWithMandatoryParameters(const std::string& name,
                                                                EventParameters& parameters) {
    // This runs before the record is read below, so the event that announces a test already
    // carries its test and group.
    SetupNameAndGroupAbTest(name);
    const auto& session = State<VelometrySession>();
    const CommonVelometryDataStore& record = session.Record();
    parameters[Keys::AB_TEST_NAME] = ValueOf(record.abTestName);
    parameters[Keys::AB_GROUP_NAME] = ValueOf(record.abGroupName);
    parameters[Keys::DATE] = VelometrySession::GetCurrentUtcDateTime();
    parameters[Keys::APP_SLUG] = ValueOf(record.appSlug);
    parameters[Keys::PLATFORM] = kPlatform;
    parameters[Keys::USER_ID] = ValueOf(record.userId);
    if (DeviceIdentifierManager::CanUseDeviceIdentifier()) {
        parameters[EventParametersKeys::DEVICE_ID] =
            ValueOf(DeviceIdentifierManager::GetDeviceIdentifier());
    }
    parameters[Keys::SESSION_ID] = session.Id();
    parameters[Keys::SESSION_NB] = record.nb_sessions;
    // Both play times are cut to whole seconds, so 12.9 is sent as 12.
    parameters[Keys::SESSION_PLAY_TIME] = static_cast<int>(GameTimer::GetTime());
    parameters[Keys::TOTAL_PLAY_TIME] = static_cast<int>(GetAndUpdateTotalPlayTime());
    parameters[Keys::APP_VERSION] = Engine::Runtime::Current().Device().version;
}

Task<> VelometryClient::BatchEvents() {
    // SendEvent calls this while it holds the mutex, which is not recursive, so the lock may be
    // taken only after the delay.
    co_await Engine::Tasks::Delay(kBatchTime);
    Batch batch;
    {
        const std::scoped_lock lock(_batchMutex);
        // The list is empty here when a flush took the events during the wait.
        if (_events.empty()) {
            co_return;
        }
        batch = TakeBatch();
    }
    SendBatch(batch, /*flushing=*/false);
}

void VelometryClient::FlushBatching() {
    Batch batch;
    {
        const std::scoped_lock lock(_batchMutex);
        if (!_isBatching) {
            return;
        }
        batch = TakeBatch();
    }
    // Log listeners run on this thread, and may send an event in turn.
    if (debugLogEvents) {
        Log::Info("{} - FlushBatching: sending {} events", Name(), batch.size());
    }
    SendBatch(batch, /*flushing=*/true);
}

VelometryClient::Batch VelometryClient::TakeBatch() {
    // The flag and the list change together under the lock: the flag is set exactly while events
    // are queued. Clearing one without the other would leave events with no timer, or start a
    // second timer for the same batch.
    _isBatching = false;
    return std::exchange(_events, {});
}

void VelometryClient::SendBatch(const Batch& batch, bool flushing) {
    // This is the only place from which the client's records are stored, so a changed property or
    // play time reaches the cache with the next batch.
    SendFinalEvents(batch, flushing);
    SaveDataStoreState();
}

void VelometryClient::SaveDataStoreState() const {
    DataCache::CacheOne(DATASTORE(), _dataStore);
    State<VelometrySession>().Save();
}

void VelometryClient::SetUserProperty(const std::string& name, const EventValue& value) {
    // A null value is kept under its name but left out of the snapshot, which is how a property
    // stops being sent.
    _dataStore->userProperties[RenameUserPropForbiddenKey(name)] = value;
    SendAllUserProperties(GenerateUserPropPayload());
}

std::string VelometryClient::RenameUserPropForbiddenKey(const std::string& name) {
    std::string allowed = EventParametersKeys::AllowedKey(name, Keys::userPropReservedKeys);
    if (allowed != name) {
        Log::Warning(R"(The key "{}" can't be used for an user property, it will be renamed "{}".)",
                     name, allowed);
    }
    return allowed;
}

EventParameters VelometryClient::GenerateUserPropPayload() {
    const CommonVelometryDataStore& record = State<VelometrySession>().Record();
    EventParameters snapshot{
        {Keys::USER_ID, ValueOf(record.userId)},
        {Keys::APP_SLUG, ValueOf(record.appSlug)},
        {Keys::PLATFORM, kPlatform},
        {Keys::IDFA, ValueOf(record.idfa)},
        {Keys::ADID, ValueOf(record.adid)},
        {Keys::COUNTRY, ValueOf(record.country)},
        {Keys::GENDER, ValueOf(record.gender)},
        {Keys::NB_SESSIONS, record.nb_sessions},
        {Keys::TOTAL_PLAY_TIME, static_cast<int>(GetAndUpdateTotalPlayTime())},
        {Keys::LTV_IAP, _dataStore->ltv_iap},
        {Keys::LAST_SESSION_DATE, ValueOf(record.lastSessionDate)},
        {Keys::INSTALL_DATE, ValueOf(record.installDate)},
        {Keys::CLIENT_TMSTP, UtcSeconds()},
    };
    Tools::Extensions::DictionnaryExtensions::Add(snapshot, _dataStore->userProperties);
    EventParametersKeys::RemoveNulls(snapshot);
    return snapshot;
}

// Adds only the time since the previous call. With a total of 100, a previous reading of 10 and a
// timer now at 25, the total becomes 115; another call at 25 adds nothing. Events and snapshots
// can therefore both call it without counting a second twice.
float VelometryClient::GetAndUpdateTotalPlayTime() {
    const float now = GameTimer::GetTime();
    return _dataStore->totalPlayTime += now - std::exchange(_previousPlayTime, now);
}

// Queued events took their session id in SendEvent, so a new id drawn on return does not alter
// them. On a loss of focus NoteFocus only notes the time and gives false, so the message can
// appear only on return.
void VelometryClient::OnAppFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        FlushBatching();
    }
    if (State<VelometrySession>().NoteFocus(hasFocus) && debugLogEvents) {
        Log::Info(
            "Updating the Velometry session_id because the app was on background for more than 10 "
            "min.");
    }
}

std::string VelometryClient::GenerateEventsLogs(const Batch& batch) const {
    if (!debugLogEvents) {
        return "";
    }
    std::vector<std::string> labels;
    // An event "shop" whose id is "7" gives "event [shop_7]"; without an id it gives "shop_", with
    // the underscore kept.
    for (const auto& event : batch) {
        const EventValue* id = event.parameters.Find(Keys::EVENT_ID);
        labels.push_back(event.name + "_" + (id != nullptr ? Kits::ToText(*id) : ""));
    }
    return fmt::format("{} [{}]", batch.size() == 1 ? "event" : "events", fmt::join(labels, ", "));
}

std::string VelometryClient::GenerateUserPropLogs() const {
    // A new id is drawn on each call, so two snapshots in the log can be told apart.
    return debugLogEvents ? "userProperty_" + Hyphenated(Random::Uuid()) : "";
}

}  // namespace Pelkor::Services::Analytics
