#include "analytics/velometry/common_velometry_data_store.h"

#include "analytics/velometry/keys.h"

namespace Pelkor::Services::Analytics {

namespace {

using Store = CommonVelometryDataStore;

constexpr std::pair<const char*, Store::Text Store::*> kTexts[] = {
    {Keys::USER_ID, &Store::userId},
    {Keys::APP_SLUG, &Store::appSlug},
    {Keys::AB_TEST_NAME, &Store::abTestName},
    {Keys::AB_GROUP_NAME, &Store::abGroupName},
    {Keys::IDFA, &Store::idfa},
    {Keys::ADID, &Store::adid},
    {Keys::COUNTRY, &Store::country},
    {Keys::GENDER, &Store::gender},
    {Keys::LAST_SESSION_DATE, &Store::lastSessionDate},
    {Keys::CURRENT_SESSION_DATE, &Store::currentSessionDate},
    {Keys::INSTALL_DATE, &Store::installDate},
};

}  // namespace

void CommonVelometryDataStore::Init(const Json& json) {
    nb_sessions = json[Keys::NB_SESSIONS].AsInt();
    for (const auto& [key, field] : kTexts) {
        this->*field = json.IsObject() ? Text(json[key].Value()) : std::nullopt;
    }
}

Json CommonVelometryDataStore::ToJSON() const {
    Json json = Json::Object({{Keys::USER_ID, userId}, {Keys::NB_SESSIONS, nb_sessions}});
    for (const auto& [key, field] : kTexts) {
        json.Set(key, this->*field);
    }
    return json;
}

}  // namespace Pelkor::Services::Analytics
