/*
 * Clamps a number both as it is read and as it is written, so a stored value beyond a limit reads
 * as that limit.
 */
#include "game/saved_number.h"

#include <algorithm>

#include "core/storage/data_save.h"

namespace Trelvane {

using namespace Pelkor::Services::CustomUserData;

int SavedNumber::Get() const try {
    return std::clamp(DataSave::Get(key, defaultValue), min, max);
} catch (const UndefinedKeyException&) {
    return defaultValue;  // a stored null
}

// Clamping in 64 bits before the cast lets Add go past the range without wrapping: 2147483647 plus
// 1 is held to `max`.
void SavedNumber::Set(std::int64_t value) const {
    DataSave::Set(key, static_cast<int>(std::clamp<std::int64_t>(value, min, max)));
}

}  // namespace Trelvane
