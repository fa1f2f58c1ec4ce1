#pragma once

#include <array>
#include <string_view>

#include "analytics/center/event_parameters_keys.h"

namespace Pelkor::Services::Analytics {

/// The names of what the client itself puts into events and user-property snapshots.
struct Keys {
    static constexpr const char* EVENT_NAME = "name";
    static constexpr const char* EVENT_VALUE = "value";
    static constexpr const char* EVENT_ID = "id";
    static constexpr const char* DATE = "date";
    static constexpr const char* APP_SLUG = "app_slug";
    static constexpr const char* PLATFORM = "platform";
    static constexpr const char* USER_ID = "user_id";
    static constexpr const char* SESSION_ID = "session_id";
    static constexpr const char* SESSION_NB = "session_number";
    static constexpr const char* SESSION_PLAY_TIME = "session_play_time";
    static constexpr const char* TOTAL_PLAY_TIME = "total_play_time";
    static constexpr const char* APP_VERSION = "app_version";
    static constexpr const char* AB_TEST_NAME = "ab_test_name";
    static constexpr const char* AB_GROUP_NAME = "ab_group_name";
    static constexpr const char* IDFA = "idfa";
    static constexpr const char* ADID = "adid";
    static constexpr const char* COUNTRY = "country";
    static constexpr const char* GENDER = "gender";
    static constexpr const char* NB_SESSIONS = "nb_sessions";
    static constexpr const char* LTV_IAP = "ltv_iap";
    static constexpr const char* LAST_SESSION_DATE = "last_session_date";
    static constexpr const char* INSTALL_DATE = "install_date";
    static constexpr const char* CURRENT_SESSION_DATE = "current_session_date";
    static constexpr const char* CLIENT_TMSTP = "client_ts";

    static constexpr std::array<std::string_view, 14> eventReservedKeys{
        EVENT_NAME,
        EVENT_VALUE,
        DATE,
        APP_SLUG,
        PLATFORM,
        USER_ID,
        SESSION_ID,
        SESSION_NB,
        TOTAL_PLAY_TIME,
        SESSION_PLAY_TIME,
        APP_VERSION,
        AB_TEST_NAME,
        AB_GROUP_NAME,
        ExternalServices::Analytics::EventParametersKeys::DEVICE_ID};

    static constexpr std::array<std::string_view, 13> userPropReservedKeys{
        USER_ID,           IDFA,         ADID,        APP_SLUG,        PLATFORM,
        COUNTRY,           GENDER,       NB_SESSIONS, TOTAL_PLAY_TIME, LTV_IAP,
        LAST_SESSION_DATE, INSTALL_DATE, CLIENT_TMSTP};
};

}  // namespace Pelkor::Services::Analytics
