/*
 * Looks up and changes switches in a list under one mutex. Most operations enter through
 * `LockFilled`, which fills an absent list and returns the lock for the caller to hold. `SetTag`
 * and `GetTag` lock directly, and so do without the filling. The public operations call one
 * another with the lock held, so the mutex has to be recursive.
 */
#include "core/logging/console_tag_enabler_object.h"

#include <algorithm>

#include "core/collections/enum_utils.h"

namespace Pelkor::Services::UI::LogConsole {

void ConsoleTagEnablerObject::EnableTag(LogSource source, bool enabled) {
    const auto lock = LockFilled();
    SetTag(source, enabled);
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
    for (const LogSource source : Tools::Extensions::EnumUtils::GetValues<LogSource>()) {
        EnableTag(source, enabled);
    }
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource source) {
    const auto lock = LockFilled();
    const TagEnabler* entry = FindEntry(source);
    return entry != nullptr && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
    const auto lock = LockFilled();
    return CustomTagsEnabled;
}

OrderedMap<LogSource, bool> ConsoleTagEnablerObject::GetTags() {
    const auto lock = LockFilled();
    OrderedMap<LogSource, bool> tags;
    for (const TagEnabler& entry : *TagsEnabled) {
        // Asking again makes the first entry count if a source is listed twice, as it does in
        // `IsTagEnabled`.
        tags[entry.source] = IsTagEnabled(entry.source);
    }
    return tags;
}

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
    const std::scoped_lock lock(_mutex);
    if (TagEnabler* entry = FindEntry(source)) {
        entry->enabled = enabled;
    } else {
        (TagsEnabled ? *TagsEnabled : TagsEnabled.emplace()).push_back({source, enabled});
    }
}

std::optional<TagEnabler> ConsoleTagEnablerObject::GetTag(LogSource source) {
    const std::scoped_lock lock(_mutex);
    const TagEnabler* entry = FindEntry(source);
    return entry != nullptr ? std::optional(*entry) : std::nullopt;
}

std::unique_lock<std::recursive_mutex> ConsoleTagEnablerObject::LockFilled() {
    std::unique_lock lock(_mutex);
    if (!TagsEnabled) {
        // The list must exist before `SetAllTags`, which comes back here through `EnableTag` and
        // would otherwise recurse without end.
        TagsEnabled.emplace();
        SetAllTags(false);
        CustomTagsEnabled = true;
    }
    return lock;
}

// The pointer leads into the list, so use it only under the lock and before anything is appended.
TagEnabler* ConsoleTagEnablerObject::FindEntry(LogSource source) {
    if (!TagsEnabled) {
        return nullptr;
    }
    const auto entry = std::ranges::find(*TagsEnabled, source, &TagEnabler::source);
    return entry == TagsEnabled->end() ? nullptr : &*entry;
}

}  // namespace Pelkor::Services::UI::LogConsole
