#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/file_descriptor.h"
#include "platform/key_value_store.h"

struct sqlite3;

namespace Platform {

/// The SQLite database under a `KeyValueStore`. Every failure is a `StoreError`.
class StoreDatabase {
public:
    /// A database in memory.
    StoreDatabase();
    /// The database in the folder, on the terms of `KeyValueStore::Open`.
    explicit StoreDatabase(const std::filesystem::path& folder);

    KeyValueStore::Entries ReadAll() const;

    /// In one transaction, gives each key its value among the entries, or deletes it if it has
    /// none.
    void Write(const std::set<std::string>& keys, const KeyValueStore::Entries& entries);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Connect(const std::filesystem::path& file);
    void ConnectOrStartAfresh(const std::filesystem::path& file);

    FileDescriptor _folderLock;
    std::unique_ptr<sqlite3, Closer> _connection;
};

}  // namespace Platform
