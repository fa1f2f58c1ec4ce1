#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

/// An outside tool that holds the write lock of a store file while it lives, so that every save
/// of the game fails meanwhile.
class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& file);
    ~StoreLock();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    std::unique_ptr<sqlite3, Closer> _connection;
};
