#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class StoreDatabase;

/// The store cannot be used. The message is one line, fit to show to the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts and integers by key, kept from one launch to the next. Any thread may call.
///
/// Reads and writes touch memory alone. `Save` puts the writes on disk, all or none, and from then
/// on they survive a kill.
class KeyValueStore {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Opens store.db in the folder, making both when missing, and holds the folder against other
    /// copies of the game; outside tools can still read the file. A damaged file is moved aside
    /// with an error line, and the store starts empty. Throws `StoreError` when the folder cannot
    /// be written or is already held.
    static std::shared_ptr<KeyValueStore> Open(const std::filesystem::path& folder);

    /// An empty store that leaves nothing behind.
    static std::shared_ptr<KeyValueStore> InMemory();

    explicit KeyValueStore(std::unique_ptr<StoreDatabase> database);
    /// Saves what is still unsaved.
    ~KeyValueStore();

    bool Has(std::string_view key) const;

    /// None when the key is absent or holds an integer.
    std::optional<std::string> GetText(std::string_view key) const;
    /// None when the key is absent or holds a text.
    std::optional<std::int64_t> GetInteger(std::string_view key) const;

    /// Every key, in byte order.
    std::vector<std::string> Keys() const;

    void SetText(std::string_view key, std::string text);
    void SetInteger(std::string_view key, std::int64_t integer);
    void Delete(std::string_view key);

    /// Writes what has changed, and costs nothing when nothing has. Changes that cannot be written
    /// wait for the next save; the first failure in a row is logged.
    void Save();

private:
    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Value value);

    mutable std::mutex _mutex;
    std::unique_ptr<StoreDatabase> _database;
    Entries _entries;
    std::set<std::string> _unsavedKeys;
    bool _didLastSaveFail = false;
};

}  // namespace Platform
