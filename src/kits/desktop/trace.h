#pragma once

#include "base/log.h"
#include "engine/runtime.h"

namespace Kits {

/// Logs what a desktop kit was given, when the setting `kits.log` asks for it.
template <class... Arguments>
void Trace(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    if (Engine::Runtime::Current().Settings().kits.log) {
        Log::Info(format, std::forward<Arguments>(arguments)...);
    }
}

}  // namespace Kits
