/*
 * Runs the store on a real SQLite file through restarts, a kill, a lock held by someone else,
 * damage and missing permissions. OutsideTool is a second connection that shows what has been
 * committed or holds the lock. The fixture collects log lines in `logged`, which the tests use to
 * demand silence or exactly one message. One holder at a time is admitted to a folder, so a test
 * drops its store before it opens the same folder again.
 */
#include "platform/key_value_store.h"

#include <csignal>
#include <limits>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/context.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/owned.h"
#include "support/another_user.h"
#include "support/temporary_folder.h"

namespace Platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A second connection to the store's file, such as a script would make.
class OutsideTool {
public:
    explicit OutsideTool(const std::filesystem::path& file) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // SQLite can hand back a handle even when opening fails, and that one needs closing too,
        // so it is owned without a check. A failed open then shows up in Run.
        _connection.reset(connection);
    }

    /// The first column of each row.
    std::vector<std::string> Run(const char* sql) {
        std::vector<std::string> rows;
        const auto keep = [](void* kept, int, char** columns, char**) {
            // SQLite passes a null pointer for an SQL NULL, so a query given to Run must select a
            // first column that is not null.
            static_cast<std::vector<std::string>*>(kept)->emplace_back(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(_connection.get(), sql, keep, &rows, nullptr), SQLITE_OK) << sql;
        return rows;
    }

private:
    Owned<sqlite3, sqlite3_close> _connection;
};

class KeyValueStoreTest : public testing::Test {
protected:
    KeyValueStoreTest() {
        Log::PrintNothing();
        Log::Listen([this](Log::Level, const std::string& line) { logged.push_back(line); });
    }

    std::shared_ptr<KeyValueStore> Open() { return KeyValueStore::Open(folder.Path()); }

    std::string BytesOfALargeStore() {
        auto store = Open();
        // 500 values of 100 bytes make at least 50,000 bytes, more than twelve pages of 4096, so
        // the damage tests have a page in the middle to overwrite.
        for (int number = 0; number < 500; ++number) {
            store->SetText(fmt::format("key {}", number), std::string(100, 'x'));
        }
        // Closing the store writes what is pending, so the bytes read next form a complete
        // database.
        store.reset();
        return ReadFile(file);
    }

    std::vector<std::string> logged;
    Context context;
    TemporaryFolder folder;
    // Initialised from `folder`, so it has to be declared after it.
    const std::filesystem::path file = folder / "store.db";
};

TEST_F(KeyValueStoreTest, ValuesKeepTheirKindAndBytesOverARestartEvenUnsaved) {
    // The quote would end an SQL literal if the text were pasted into a statement, the NUL would
    // cut a C string short, and \xff is not valid UTF-8.
    const std::string awkward = "'); DROP TABLE entries; \0 \xff été"s;
    auto store = Open();
    store->SetText("gone", "soon");
    store->SetText("lowest", "at first a text");
    store->Save();
    store->Delete("gone");
    // "lowest" was saved as a text, so the new kind has to replace the stored one as well as the
    // value. "007" tests the opposite: a text of digits must not turn into the number 7.
    store->SetInteger("lowest", std::numeric_limits<std::int64_t>::min());
    store->SetText("digits", "007");
    store->SetText("", "");
    store->SetText(awkward, awkward);
    // No Save follows the second batch of writes; closing the store is what has to keep them.
    store.reset();

    store = Open();
    EXPECT_THAT(store->Keys(), ElementsAre("", awkward, "digits", "lowest"));
    EXPECT_FALSE(store->Has("gone"));
    EXPECT_EQ(store->GetInteger("lowest"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store->GetText("lowest"), std::nullopt);
    EXPECT_EQ(store->GetText("digits"), "007");
    EXPECT_EQ(store->GetInteger("digits"), std::nullopt);
    EXPECT_EQ(store->GetText(""), "");
    EXPECT_EQ(store->GetText(awkward), awkward);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(KeyValueStoreTest, AKillLosesNoSavedWriteAndFreesTheFolder) {
    // EXPECT_EXIT runs this in a child process. SIGKILL leaves no time for destructors, so
    // "unsaved" is not written on closing, and the hold on the folder has to vanish with the
    // process for the parent's Open to succeed.
    const auto saveAndDie = [&] {
        const auto store = Open();
        store->SetInteger("saved", 1);
        store->Save();
        store->SetInteger("unsaved", 2);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(Open()->Keys(), ElementsAre("saved"));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(KeyValueStoreTest, AnOutsideToolReadsWhileTheGameRuns) {
    const auto store = Open();
    store->SetInteger("a", 12);
    store->SetText("b", "12");
    store->Save();
    // quote() prints an integer bare and a text in quotes, which makes the stored kinds visible:
    // 12 against '12'.
    EXPECT_THAT(OutsideTool(file).Run("SELECT quote(value) FROM entries ORDER BY key"),
                ElementsAre("12", "'12'"));
}

TEST_F(KeyValueStoreTest, AFailedSaveIsLoggedOnceAndMadeGoodByALaterOne) {
    const auto store = Open();
    // Works beside the fixture's listener, which still fills `logged`. It writes to and saves the
    // very store that is reporting, so a lock held while logging would deadlock, and a fresh
    // message for each failed save would recurse.
    Log::Listen([&](Log::Level, const std::string& line) {
        store->SetText("last line", line);
        store->Save();
    });
    OutsideTool tool(file);
    // Takes the write lock at once and keeps it until the ROLLBACK, so every save in between
    // fails.
    tool.Run("BEGIN IMMEDIATE");
    store->SetInteger("coins", 30);
    store->Save();
    store->Save();
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(store->GetInteger("coins"), 30);

    tool.Run("ROLLBACK");
    store->Save();
    EXPECT_THAT(tool.Run("SELECT value FROM entries WHERE key = 'coins'"), ElementsAre("30"));
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsKeptAsideAndTheStoreStartsAfresh) {
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kWriteVersionOffset = 18;
    const std::string sound = BytesOfALargeStore();
    OutsideTool(folder / "other.db").Run("CREATE TABLE entries(other)");
    // In order: a page of junk, a file cut in half, a sound start with bytes 36,864 to 40,959
    // overwritten, a valid database whose table has other columns, and one changed header byte.
    // The names count upwards because earlier files stay in the folder, so the cases depend on
    // their order.
    const std::pair<std::string, std::string> cases[] = {
        {"store.db.damaged", std::string(kPage, '?')},
        {"store.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"store.db.damaged-3", std::string(sound).replace(9 * kPage, kPage, kPage, '?')},
        {"store.db.damaged-4", ReadFile(folder / "other.db")},
        {"store.db.damaged-5", std::string(sound).replace(kWriteVersionOffset, 1, "?")},
    };
    for (const auto& [aside, damaged] : cases) {
        SCOPED_TRACE(aside);
        logged.clear();
        WriteFile(file, damaged);
        // This store is a temporary that closes at the end of the statement, which writes the
        // value and frees the folder for the Open on the next line.
        Open()->SetInteger("fresh", 1);
        EXPECT_THAT(Open()->Keys(), ElementsAre("fresh"));
        EXPECT_THAT(logged, ElementsAre(HasSubstr(aside)));
        EXPECT_TRUE(ReadFile(folder / aside) == damaged);
    }
}

TEST_F(KeyValueStoreTest, AFolderThatIsHeldOrUnwritableIsRefusedInOneLine) {
    // Has to stay open for the whole test: it holds the folder, and it keeps store.db in place as
    // the plain file that the first unwritable path runs through.
    const auto first = Open();
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<StoreError>(HasSubstr("another running copy")));

    // Here store.db is itself a folder, so no database file can be opened under that name, even by
    // root.
    std::filesystem::create_directories(folder / "odd/store.db");
    for (const auto& unwritable : {file / "below a file", folder / "odd"}) {
        EXPECT_THAT([&] { KeyValueStore::Open(unwritable); },
                    ThrowsMessage<StoreError>(HasSubstr("cannot be written")));
    }
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(KeyValueStoreTest, AFileThatThePlayerCannotWriteIsRefusedWhenTheStoreOpens) {
    namespace fs = std::filesystem;
    // As a partial restore leaves them: a copy of the files of a game that is running.
    const auto running = KeyValueStore::Open(folder / "running");
    running->SetInteger("coins", 30);
    running->Save();
    // Root passes every permission, so a test run by root plays as nobody, and root keeps the files
    // that the player cannot write.
    const bool isRoot = MayBecomeAnotherUser();
    const auto restore = [&](const fs::path& copy, const std::vector<const char*>& unwritable) {
        // SQLite removes the -wal and -shm files when the last connection closes, so `running` is
        // kept open for as long as copies are made.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path file = copy / ("store.db"s + suffix);
            fs::copy_file(folder / ("running/store.db"s + suffix), file);
            const bool isWritable =
                std::ranges::find(unwritable, std::string_view(suffix)) == unwritable.end();
            if (isRoot) {
                ASSERT_EQ(chown(file.c_str(), isWritable ? kNobody : 0, 0), 0);
            }
            if (!isWritable) {
                // As root's file, 0644 lets the player read but not write. When the test's own
                // user owns the file, 0444 has the same effect.
                fs::permissions(file, isRoot ? fs::perms(0644) : fs::perms(0444));
            }
        }
        if (isRoot) {
            // The player owns the folder, so a refusal stems from the file in question and not
            // from the folder around it.
            ASSERT_EQ(chown(copy.c_str(), kNobody, 0), 0);
        }
    };

    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"-wal", "-shm"}, "cannot be written: attempt to write a readonly database"},
        {{"-wal"}, "cannot be written: attempt to write a readonly database"},
        {{"-shm"}, "cannot be written: attempt to write a readonly database"},
        {{""}, "cannot be written: the file is read-only"},
    };
    for (const auto& [unwritable, refusal] : cases) {
        const TemporaryFolder copy;
        restore(copy.Path(), unwritable);
        // Turns both outcomes into text, since the result may have to come back from AsUser; a
        // store that opens by mistake shows up as "opened" in the comparison.
        const auto open = [&] {
            try {
                KeyValueStore::Open(copy.Path());
                return "opened"s;
            } catch (const StoreError& error) {
                return std::string(error.what());
            }
        };
        EXPECT_EQ(isRoot ? AsUser(kNobody, open) : open(),
                  fmt::format("The store {} {}", (copy / "store.db").string(), refusal))
            << unwritable.front();
    }
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(KeyValueStoreTest, ThreadsWriteAndSaveSideBySide) {
    const auto store = KeyValueStore::InMemory();
    std::vector<std::jthread> writers;
    writers.reserve(4);
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([&store, writer] {
            for (int number = 0; number < 100; ++number) {
                // Each thread has keys of its own, such as "2/17", so it can expect to read back
                // exactly what it wrote, and 4 times 100 keys remain in the end.
                const std::string key = fmt::format("{}/{}", writer, number);
                store->SetInteger(key, number);
                store->Save();
                EXPECT_EQ(store->GetInteger(key), number);
            }
        });
    }
    // Destroying a std::jthread joins it, so the keys are counted after all writes are done.
    writers.clear();
    EXPECT_EQ(store->Keys().size(), 400u);
    EXPECT_THAT(logged, IsEmpty());
}

}  // namespace
}  // namespace Platform
