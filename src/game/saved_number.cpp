#include "game/saved_number.h"

#include "core/storage/data_save.h"

namespace Trelvane {

using Pelkor::Services::CustomUserData::DataSave;

int SavedNumber::Get() const {
    return DataSave::Get(key, defaultValue);
}

void SavedNumber::Set(int value) const {
    DataSave::Set(key, value);
}

}  // namespace Trelvane
