#pragma once

#include "analytics/velometry/common_velometry_data_store.h"

namespace Pelkor::Services::Analytics {

/// What the clients of one launch share: the installation's record and the session's id. It is
/// reached as `State<VelometrySession>()`, and its first use counts the launch.
class VelometrySession {
public:
    static constexpr const char* COMMON_DATASTORE = "CommonVelometryDataStore";

    VelometrySession();

    CommonVelometryDataStore& Record() const { return *_record; }
    void Save() const;

    const std::string& Id() const { return _id; }

    /// Draws a new id when the focus returns after ten minutes or more, and gives whether it did.
    bool NoteFocus(bool hasFocus);

    /// Such as "2024-03-05T14:07:09Z".
    static std::string GetCurrentUtcDateTime();

private:
    static std::shared_ptr<CommonVelometryDataStore> RetrieveCommonDataStore();
    static void RetrieveAdvertisingId(std::shared_ptr<CommonVelometryDataStore> record);

    std::shared_ptr<CommonVelometryDataStore> _record;
    std::string _id;
    std::optional<int> _lostFocusTime;  ///< seconds since 1970
};

}  // namespace Pelkor::Services::Analytics
