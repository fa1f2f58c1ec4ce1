/*
 * Fetches the library that the header's templates share, and words the error for a path without
 * the wanted class.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include "base/context.h"
#include "base/reflection/type_name.h"

namespace Engine::Assets {

AssetLibrary& Library() {
    return State<AssetLibrary>();
}

void ThrowMissing(const std::string& path, const std::type_info& wanted) {
    throw DataError(fmt::format("There is no {} at \"{}\"", Reflection::NameOf(wanted), path));
}

}  // namespace Engine::Assets
