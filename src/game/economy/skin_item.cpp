/*
 * Keeps a skin's unlocked flag in the data save under a key built from its id, such as
 * SKIN_3_UNLOCKED for id 3. Ids must therefore be unique, or two skins would share a flag.
 */
#include "game/economy/skin_item.h"

#include <fmt/format.h>

#include "core/storage/data_save.h"

namespace Trelvane::Skins {
namespace {

using namespace Pelkor::Services::CustomUserData;

std::string KeyOf(int skinId) {
    return fmt::format("SKIN_{}_UNLOCKED", skinId);
}

}  // namespace

bool SkinItem::IsUnlocked() const try {
    return DataSave::Get(KeyOf(skinId), false);
} catch (const UndefinedKeyException&) {
    return false;  // a stored null
}

void SkinItem::SetUnlocked(bool isUnlocked) const {
    DataSave::Set(KeyOf(skinId), isUnlocked);
}

}  // namespace Trelvane::Skins
