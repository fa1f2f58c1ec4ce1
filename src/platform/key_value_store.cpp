/*
 * Keeps all entries in memory in front of a database. The constructor reads everything once;
 * getters then look only at the map, while setters change it and note the key as unsaved. `Save`
 * hands the noted keys and the map to the database. One mutex guards the map, the noted keys and
 * the failure flag.
 */
#include "platform/key_value_store.h"

#include <ranges>
#include <utility>

#include "base/log.h"
#include "platform/store_database.h"

namespace Platform {

std::shared_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& folder) {
    return std::make_shared<KeyValueStore>(std::make_unique<StoreDatabase>(folder));
}

std::shared_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::make_shared<KeyValueStore>(std::make_unique<StoreDatabase>());
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreDatabase> database)
    : _database(std::move(database)), _entries(_database->ReadAll()) {}

KeyValueStore::~KeyValueStore() {
    Save();
}

bool KeyValueStore::Has(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _entries.contains(key);
}

template <class T>
std::optional<T> KeyValueStore::Get(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto entry = _entries.find(key);
    // The type is tested first because `std::get` would throw on the other one. The result is a
    // copy, so it stays valid after the lock is gone.
    if (entry == _entries.end() || !std::holds_alternative<T>(entry->second)) {
        return std::nullopt;
    }
    return std::get<T>(entry->second);
}

std::optional<std::string> KeyValueStore::GetText(std::string_view key) const {
    return Get<std::string>(key);
}

std::optional<std::int64_t> KeyValueStore::GetInteger(std::string_view key) const {
    return Get<std::int64_t>(key);
}

std::vector<std::string> KeyValueStore::Keys() const {
    const std::scoped_lock lock(_mutex);
    const auto keys = std::views::keys(_entries);
    return {keys.begin(), keys.end()};
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(_mutex);
    _entries.insert_or_assign(std::string(key), std::move(value));
    _unsavedKeys.emplace(key);
}

void KeyValueStore::SetText(std::string_view key, std::string text) {
    Set(key, std::move(text));
}

void KeyValueStore::SetInteger(std::string_view key, std::int64_t integer) {
    Set(key, integer);
}

void KeyValueStore::Delete(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    // The key is now missing from the entries, so its place among the unsaved keys is what tells
    // `Save` of the deletion.
    if (_entries.erase(std::string(key)) > 0) {
        _unsavedKeys.emplace(key);
    }
}

void KeyValueStore::Save() {
    std::unique_lock lock(_mutex);
    if (_unsavedKeys.empty()) {
        return;
    }
    try {
        // The lock is held from here through the clearing, so no change can slip in between and be
        // forgotten. A throw skips the clearing, and the keys wait for the next save.
        _database->Write(_unsavedKeys, _entries);
        _unsavedKeys.clear();
        _didLastSaveFail = false;
    } catch (const StoreError& error) {
        // True for the first failure, false for those that follow, until a successful save resets
        // the flag.
        const bool isNews = !std::exchange(_didLastSaveFail, true);
        // A listener of the log may itself write to the store.
        lock.unlock();
        if (isNews) {
            Log::Error("Could not save, and will try again: {}", error.what());
        }
    }
}

}  // namespace Platform
