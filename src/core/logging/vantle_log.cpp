/*
 * Filters log lines by tag and passes the rest to the base log. SubLog asks CheckIfTagIsEnabled
 * about plain lines only, then picks a tag and a level; the switches come from one shared state,
 * reached through CreateTagAsset.
 */
#include "core/logging/vantle_log.h"

#include "base/context.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "core/logging/console_tag_enabler_object.h"
#include "engine/assets/assets.h"

namespace Pelkor::Services::UI::LogConsole {
namespace {

struct Switches {
    std::shared_ptr<ConsoleTagEnablerObject> asset =
        Engine::Assets::FindResourceOrBlank<ConsoleTagEnablerObject>(
            "Console/ConsoleTagEnablerObject");
};

::Log::Level LevelOf(LogType type) {
    return type == LogType::Error     ? ::Log::Level::Error
           : type == LogType::Warning ? ::Log::Level::Warning
                                      : ::Log::Level::Info;
}

}  // namespace

void VantleLog::SubLog(const std::string& customTag, LogSource source, LogType type,
                       const std::string& message) {
    // The type is tested first, so a warning or an error goes out without the switches being
    // consulted.
    if (type == LogType::Log && !CheckIfTagIsEnabled(source, !customTag.empty())) {
        return;
    }
    // Only a source's text is lower-cased: "Web" prints as "[web]: ...", while a custom tag keeps
    // its case.
    const std::string tag = customTag.empty() ? Strings::ToLower(TextOf(source)) : customTag;
    ::Log::Write(LevelOf(type), fmt::format("[{}]: {}", tag, message));
}

bool VantleLog::CheckIfTagIsEnabled(LogSource source, bool isCustomTag) {
    ConsoleTagEnablerObject& switches = CreateTagAsset();
    return isCustomTag ? switches.AreCustomTagsEnabled() : switches.IsTagEnabled(source);
}

ConsoleTagEnablerObject& VantleLog::CreateTagAsset() {
    return *State<Switches>().asset;
}

}  // namespace Pelkor::Services::UI::LogConsole
