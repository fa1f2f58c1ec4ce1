/*
 * Holds an open write transaction on a store file from construction to destruction.
 */
#include "support/store_lock.h"

#include <stdexcept>

#include <sqlite3.h>

void StoreLock::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

StoreLock::StoreLock(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, since a failed open can still give a connection that needs closing.
    _connection.reset(connection);
    if (opened != SQLITE_OK ||
        sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error("The store's write lock cannot be taken");
    }
}

StoreLock::~StoreLock() {
    // Runs before the member closes the connection.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}
