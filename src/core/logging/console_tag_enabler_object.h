#pragma once

#include <mutex>
#include <optional>

#include "base/ordered_map.h"
#include "core/logging/log_source.h"
#include "engine/assets/asset.h"

namespace Pelkor::Services::UI::LogConsole {

struct TagEnabler {
    LogSource source = LogSource::Vantle;
    bool enabled = false;

    BOOST_DESCRIBE_CLASS(TagEnabler, (), (source, enabled), (), ())
};

/// The switches that say which plain lines of the kit print. A source without an entry is off. An
/// asset without a list gets one on first use, with every source off and free tags on. Any thread
/// may use the operations.
class ConsoleTagEnablerObject final : public Engine::Asset {
public:
    void EnableTag(LogSource source, bool enabled);
    void SetAllTags(bool enabled);
    bool IsTagEnabled(LogSource source);
    bool AreCustomTagsEnabled();
    OrderedMap<LogSource, bool> GetTags();

    /// These two leave an absent list unfilled.
    void SetTag(LogSource source, bool enabled = false);
    std::optional<TagEnabler> GetTag(LogSource source);

    std::optional<std::vector<TagEnabler>> TagsEnabled;
    bool CustomTagsEnabled = true;
    std::string CustomFlagKey = "CUSTOM_FLAGS_ENABLED";

private:
    std::unique_lock<std::recursive_mutex> LockFilled();
    TagEnabler* FindEntry(LogSource source);

    std::recursive_mutex _mutex;

    BOOST_DESCRIBE_CLASS(ConsoleTagEnablerObject, (Asset),
                         (TagsEnabled, CustomTagsEnabled, CustomFlagKey), (), ())
};

}  // namespace Pelkor::Services::UI::LogConsole
