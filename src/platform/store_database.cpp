#include "platform/store_database.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include "base/log.h"
#include "platform/owned.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int kOpeningPatience = 2000;  ///< milliseconds to wait for an outside tool's lock
constexpr int kSavingPatience = 10;     ///< the same, once a frame is waiting too

/// The file's content is at fault, rather than the disk or the permissions.
class DamageError : public StoreError {
public:
    using StoreError::StoreError;
};

void Check(int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            throw DamageError(sqlite3_errstr(result));
        case SQLITE_ERROR:  // Our statements are sound, so the file is not what they expect.
            throw DamageError("its table is of another form");
        default:
            throw StoreError(sqlite3_errstr(result));
    }
}

void Execute(sqlite3* connection, const char* sql) {
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
        _statement.reset(statement);
    }

    /// Runs a statement that gives no rows.
    void Run(const auto&... arguments) {
        int position = 0;
        (Check(Bind(++position, arguments)), ...);
        NextRow();
        sqlite3_reset(_statement.get());
    }

    bool NextRow() {
        const int result = sqlite3_step(_statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
    }

    KeyValueStore::Value Value(int column) const {
        if (sqlite3_column_type(_statement.get(), column) == SQLITE_INTEGER) {
            return std::int64_t{sqlite3_column_int64(_statement.get(), column)};
        }
        return Text(column);
    }

private:
    int Bind(int position, const std::string& text) {
        return sqlite3_bind_text64(_statement.get(), position, text.data(), text.size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }

    int Bind(int position, std::int64_t integer) {
        return sqlite3_bind_int64(_statement.get(), position, integer);
    }

    Owned<sqlite3_stmt, sqlite3_finalize> _statement;
};

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::error_code error) {
    throw StoreError(
        fmt::format("The data folder {} cannot be written: {}", folder.string(), error.message()));
}

FileDescriptor OpenWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        ThrowUnwritable(folder, error);
    }
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        ThrowUnwritable(folder, {errno, std::generic_category()});
    }
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// The system lets go of the lock when the process ends, however it ends.
void Hold(const FileDescriptor& descriptor, const fs::path& folder) {
    if (flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StoreError(
            fmt::format("The data folder {} is in use by another running copy", folder.string()));
    }
}

void CheckIntegrity(sqlite3* connection) {
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw DamageError("its pages do not agree");
    }
    // A writable file turns read-only when its header claims a format that does not exist yet.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DamageError("its header is wrong");
    }
}

/// Opening only reads, and SQLite reads through journals that another user owns, so the first save
/// would be the first to fail. A commit that changes nothing goes through the same files as every
/// save.
void ProveWritable(sqlite3* connection) {
    const std::string version = [&] {
        Statement read(connection, "PRAGMA user_version");
        read.NextRow();
        return read.Text(0);
    }();
    const std::string rewrite =
        fmt::format("BEGIN IMMEDIATE; PRAGMA user_version = {}; COMMIT", version);
    const int result = sqlite3_exec(connection, rewrite.c_str(), nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        return;
    }
    // Unchecked, since the failure may have come before the transaction began.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    // An outside tool that is writing proves nothing either way, and the saves wait their turn.
    if (result != SQLITE_BUSY) {
        Check(result);
    }
}

void SetCheckpointOnClose(sqlite3* connection, bool isOn) {
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isOn ? 0 : 1, nullptr);
}

/// Renames the file and its journals, never over an earlier one, and gives the new name.
fs::path MoveAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(file.string() + suffix)) {
            fs::rename(file.string() + suffix, aside + suffix);
        }
    }
    return aside;
}

}  // namespace

void StoreDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

StoreDatabase::StoreDatabase() {
    Connect(":memory:");
}

StoreDatabase::StoreDatabase(const fs::path& folder) : _folderLock(OpenWritableFolder(folder)) {
    Hold(_folderLock, folder);
    // SQLite would take a relative name that begins with "file:" for an address.
    const fs::path file = fs::absolute(folder) / "store.db";
    try {
        ConnectOrStartAfresh(file);
    } catch (const std::runtime_error& error) {
        throw StoreError(
            fmt::format("The store {} cannot be written: {}", file.string(), error.what()));
    }
}

void StoreDatabase::ConnectOrStartAfresh(const fs::path& file) {
    try {
        Connect(file);
    } catch (const DamageError& damage) {
        _connection.reset();
        const fs::path aside = MoveAside(file);
        Log::Error("The store {} is damaged ({}); it is kept as {}, and the game starts afresh",
                   file.string(), damage.what(), aside.filename().string());
        Connect(file);
    }
}

void StoreDatabase::Connect(const fs::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(result);
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw StoreError("the file is read-only");
    }
    sqlite3_busy_timeout(connection, kOpeningPatience);

    // A file that proves damaged is to be kept as it was found.
    SetCheckpointOnClose(connection, false);
    CheckIntegrity(connection);
    Execute(connection,
            "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value);"
            "SELECT key, value FROM entries LIMIT 1;"
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL");
    ProveWritable(connection);
    SetCheckpointOnClose(connection, true);
    sqlite3_busy_timeout(connection, kSavingPatience);
}

KeyValueStore::Entries StoreDatabase::ReadAll() const {
    KeyValueStore::Entries entries;
    Statement rows(_connection.get(), "SELECT key, value FROM entries");
    while (rows.NextRow()) {
        entries.emplace(rows.Text(0), rows.Value(1));
    }
    return entries;
}

void StoreDatabase::Write(const std::set<std::string>& keys,
                          const KeyValueStore::Entries& entries) {
    sqlite3* connection = _connection.get();
    Execute(connection, "BEGIN IMMEDIATE");
    try {
        Statement put(connection, "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
        Statement erase(connection, "DELETE FROM entries WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto entry = entries.find(key); entry != entries.end()) {
                std::visit([&](const auto& value) { put.Run(key, value); }, entry->second);
            } else {
                erase.Run(key);
            }
        }
        Execute(connection, "COMMIT");
    } catch (...) {
        // Unchecked, since some failures have rolled back already.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Platform
