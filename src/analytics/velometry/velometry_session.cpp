/*
 * Holds the installation's record and the id of the current session. Construction loads the record
 * or makes a new one, counts the launch, moves the dates on and stores the result. From then on
 * clients read and change the record in place and call Save to store it. NoteFocus replaces the id
 * after a long absence but leaves the session count alone.
 */
#include "analytics/velometry/velometry_session.h"

#include <fmt/chrono.h>

#include "analytics/center/utc_time.h"
#include "base/log.h"
#include "base/maths/random.h"
#include "core/settings/application_settings.h"
#include "core/storage/data_cache.h"
#include "engine/routines/tasks.h"
#include "engine/runtime.h"

namespace Pelkor::Services::Analytics {

namespace {

using DevTools::Cache::DataCache;
using ExternalServices::Analytics::UtcSeconds;

constexpr int kAbsenceThatEndsASession = 600;  ///< seconds

std::optional<std::string> SelectedSlug() {
    const auto application = Tessary::ApplicationSettings::Instance().GetSelectedApplication();
    return application ? application->Slug : std::nullopt;
}

}  // namespace

VelometrySession::VelometrySession() : _record(RetrieveCommonDataStore()), _id(Random::Uuid()) {
    ++_record->nb_sessions;
    // The date of the previous launch moves into the last session's date as the current one
    // replaces it. On a first launch that is the date the new record was just given, so it equals
    // the install date.
    _record->lastSessionDate = std::exchange(_record->currentSessionDate, GetCurrentUtcDateTime());
    // An empty name becomes an absent one, which the clients then leave out of their events.
    for (auto* name : {&_record->abTestName, &_record->abGroupName}) {
        if (*name == "") {
            name->reset();
        }
    }
    Save();
}

void VelometrySession::Save() const {
    DataCache::CacheOne(COMMON_DATASTORE, _record);
}

bool VelometrySession::NoteFocus(bool hasFocus) {
    if (!hasFocus) {
        _lostFocusTime = UtcSeconds();
        return false;
    }
    // An absence of 599 seconds keeps the id and one of 600 replaces it. Gaining focus with no
    // loss noted before keeps it too.
    if (!_lostFocusTime || UtcSeconds() - *_lostFocusTime < kAbsenceThatEndsASession) {
        return false;
    }
    _id = Random::Uuid();
    // Without this, a second gain of focus with no loss between would draw yet another id.
    _lostFocusTime.reset();
    return true;
}

std::string VelometrySession::GetCurrentUtcDateTime() {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(std::time_t{UtcSeconds()}));
}

std::shared_ptr<CommonVelometryDataStore> VelometrySession::RetrieveCommonDataStore() {
    if (auto stored = DataCache::GetOne<CommonVelometryDataStore>(COMMON_DATASTORE)) {
        return stored;
    }
    auto record = std::make_shared<CommonVelometryDataStore>();
    record->userId = Random::Uuid();
    RetrieveAdvertisingId(record);
    record->appSlug = SelectedSlug();
    record->installDate = record->currentSessionDate = GetCurrentUtcDateTime();
    return record;
}

void VelometrySession::RetrieveAdvertisingId(std::shared_ptr<CommonVelometryDataStore> record) {
    // The closure shares ownership of the record, so the identifier is written into the same
    // object the session holds, whenever the post runs.
    Engine::Tasks::Post([record = std::move(record)] {
        record->idfa = Engine::Runtime::Current().Device().advertisingIdentifier;
        Log::Info("advertisingId: {} {} {}", record->idfa.value_or(""),
                  record->idfa ? "True" : "False", record->idfa ? "" : "This device has none");
    });
}

}  // namespace Pelkor::Services::Analytics
