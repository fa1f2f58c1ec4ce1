#include "core/storage/user_data_infos.h"

#include "core/storage/data_cache.h"
#include "engine/runtime.h"

namespace Pelkor::Services::MetaGame::UserDataInfos {

using DevTools::Cache::DataCache;

UserDataInfos::UserDataInfos() : _isFirstSession(!DataCache::HasDataKey(FIRST_VERSION_PLAYED)) {
    if (_isFirstSession) {
        DataCache::CacheValue(FIRST_VERSION_PLAYED, Engine::Runtime::Current().Device().version);
    }
}

}  // namespace Pelkor::Services::MetaGame::UserDataInfos
