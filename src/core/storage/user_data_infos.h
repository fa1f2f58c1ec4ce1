#pragma once

#include "core/singletons/singleton.h"

namespace Pelkor::Services::MetaGame::UserDataInfos {

/// Records, once for an installation, the version that the player began with.
class UserDataInfos : public Tools::Class::Singleton<UserDataInfos> {
public:
    static constexpr const char* FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

    UserDataInfos();

    /// Whether this launch is the one that made the record.
    bool IsFirstSession() const { return _isFirstSession; }

private:
    bool _isFirstSession;
};

}  // namespace Pelkor::Services::MetaGame::UserDataInfos
