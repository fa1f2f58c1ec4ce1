/*
 * Checks that progress survives a spoiled record and a killed process. The first test plays a game
 * to collect a full set of records, then starts a new game for each record with that one spoiled,
 * and compares the others before and after. The second kills the real programs again and again on
 * one folder, and each time the stored progress must not have fallen. Both turn the store into
 * plain maps first, so that facts can be compared after the game has moved on.
 */
#include <csignal>
#include <functional>
#include <limits>
#include <thread>
#include <variant>

#include <gmock/gmock.h>

#include "base/json/json.h"
#include "core/storage/data_save.h"
#include "game/flow/homescreen.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "playtest/bot.h"
#include "support/virtual_display.h"

namespace {

using namespace Playtest;
using Platform::KeyValueStore;
using Records = std::map<std::string, std::string>;

// Builds a record in the stored form, with the text as a string: "0" becomes
// {"data":[{"value":"0"}],"lifetime":-1}.
std::string SavedValue(const std::string& text) {
    return Json::Object(
               {{"data", Json::Array().Add(Json::Object({{"value", text}}))}, {"lifetime", -1}})
        .ToString();
}

Records TextsOf(const KeyValueStore& store) {
    Records records;
    for (const std::string& key : store.Keys()) {
        // A record that holds an integer has no text and is left out.
        if (const std::optional<std::string> text = store.GetText(key)) {
            records[key] = *text;
        }
    }
    return records;
}

/// What the player would miss: the level, the coins and the unlocked skins.
std::map<std::string, int> ProgressIn(const Records& records) {
    std::map<std::string, int> progress;
    for (const auto& [key, text] : records) {
        if (key.ends_with("_UNLOCKED") || key == "user_data_PLAYER_LEVEL" ||
            key == "user_data_CURRENT_COIN_COUNT") {
            const Json value = Json::TryParse(text).value_or(Json())["data"][0]["value"];
            // A flag of "true" counts as 1, so flags and numbers fit in one map and can both be
            // checked for not falling.
            progress[key] = value.Value() == "true" ? 1 : value.AsInt();
        }
    }
    return progress;
}

using Entries = std::map<std::string, KeyValueStore::Value>;
/// A record's key, and the field inside it.
using Fact = std::pair<std::string, std::string>;

Entries EntriesOf(const KeyValueStore& store) {
    Entries entries;
    for (const std::string& key : store.Keys()) {
        if (const std::optional<std::string> text = store.GetText(key)) {
            entries[key] = *text;
        } else {
            // Unlike TextsOf, this keeps integer records as well: a key without text is taken to
            // hold an integer.
            entries[key] = *store.GetInteger(key);
        }
    }
    return entries;
}

// Gives the first element of the record's "data" list. An integer record or a text that does not
// parse starts from an empty Json instead of failing, so spoiled records can pass through here.
Json SavedData(const KeyValueStore::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? Json::TryParse(*text).value_or(Json())["data"][0] : Json();
}

/// What a restart must keep as it was: every number and flag of the player's progress, the
/// consent, the A/B groups, and who the player is to the analytics.
std::map<Fact, std::string> KeptIn(const Entries& entries) {
    std::map<Fact, std::string> kept;
    for (const auto& [key, value] : entries) {
        const Json data = SavedData(value);
        if (key.starts_with("user_data_") || key.starts_with("AB_GROUP_") ||
            key == "FIRST_VERSION_PLAYED_BY_USER") {
            kept[{key, "value"}] = data["value"].Value();
        } else if (key == "consent_key_cache") {
            // The consent is compared as a whole, so the field's name stays empty.
            kept[{key, ""}] = data.ToString();
        } else if (key == "CommonVelometryDataStore") {
            for (const char* field : {"user_id", "install_date"}) {
                kept[{key, field}] = data[field].Value();
            }
        }
    }
    return kept;
}

/// What a restart may only count up: the events, the ads shown and the sessions.
std::map<Fact, std::int64_t> CountedIn(const Entries& entries) {
    std::map<Fact, std::int64_t> counted;
    for (const auto& [key, value] : entries) {
        const Json data = SavedData(value);
        if (key.starts_with("event_occurence_")) {
            const std::int64_t* count = std::get_if<std::int64_t>(&value);
            // An event count that is no longer an integer becomes -1, which is below any real
            // count and so fails the later comparison.
            counted[{key, ""}] = count ? *count : -1;
        } else if (key == "ADS_EVENTS_DATA") {
            for (const auto& [field, count] : data.Members()) {
                counted[{key, field}] = count.AsLong();
            }
        } else if (key == "COMMON_EVENTS_CACHEKEY") {
            counted[{key, "sessionCount"}] = data["sessionCount"].AsLong();
        } else if (key == "CommonVelometryDataStore") {
            counted[{key, "nb_sessions"}] = data["nb_sessions"].AsLong();
        }
    }
    return counted;
}

/// Every record of a player in Europe who has beaten a boss, bought a skin, broken crates and
/// rated the game.
Entries PlayedEntries() {
    using Pelkor::Services::CustomUserData::DataSave;
    // Made outside the inner scope so that it outlives the game. It is read after the game has
    // ended, which includes anything written on closing.
    const auto store = KeyValueStore::InMemory();
    {
        Playthrough game({.framesPerSecond = 20, .level = 4, .country = "FR", .store = store});
        game.ReachHome();
        Bot bot(game, 1);
        EXPECT_TRUE(bot.PlayLevel().isWon && bot.PlayLevel().isWon);
        bot.EnterRun();
        // Set while the game is still running. DataSave stores a name with a prefix, so
        // SKIN_1_UNLOCKED becomes the record user_data_SKIN_1_UNLOCKED.
        DataSave::Set("CURRENT_COIN_PRICE", 5000);
        DataSave::Set("CURRENT_EQUIP_SKIN", 1);
        DataSave::Set("SKIN_1_UNLOCKED", true);
        DataSave::Set("CRATE_DESTROYED_LIFETIME", 3);
        DataSave::Set("TUTO_ARROW_DESTROYED_LIFETIME", 1);
        DataSave::Set("alreadyRatedApp", true);
    }
    return EntriesOf(*store);
}

/// A way to spoil one record: what it does to the record's sound value.
struct Damage {
    const char* name;
    std::function<KeyValueStore::Value(const KeyValueStore::Value&)> spoil;
};

std::string TextOf(const KeyValueStore::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::to_string(std::get<std::int64_t>(value));
}

// Ignores the sound value and puts a well-formed record with the wrong content in its place.
Damage Saving(const char* name, const std::string& value) {
    return {name, [=](const auto&) { return SavedValue(value); }};
}

// Replaces the record by an integer, so a text record changes its type as well.
Damage Counting(const char* name, std::int64_t integer) {
    return {name, [=](const auto&) { return integer; }};
}

const Damage kDamages[] = {
    {"Emptied", [](const auto&) { return std::string(); }},
    {"CutShort",
     [](const auto& sound) {
         const std::string text = TextOf(sound);
         // A count is cut as decimal text: 12 becomes "1", and a single digit becomes an empty
         // text.
         return text.substr(0, text.size() / 2);
     }},
    {"OfTheWrongType",
     [](const auto& sound) -> KeyValueStore::Value {
         // Swaps the two types: a text becomes the integer 7, and an integer becomes a word. The
         // return type is spelled out because the two results differ in type.
         if (std::holds_alternative<std::string>(sound)) {
             return 7;
         }
         return "seven";
     }},
    Saving("HoldingAList", "[\"text\"]"),
    Saving("HoldingNull", "null"),
    Saving("HoldingZero", "0"),
    Saving("HoldingMinusOne", "-1"),
    Saving("HoldingTheLargestInteger", "2147483647"),
    Saving("NamingAnUnknownSkin", "37"),
    Counting("CountingBelowZero", -1),
    Counting("CountingPastAnyLimit", std::numeric_limits<std::int64_t>::max()),
};

// GoogleTest finds this by its name and uses it to show the parameter in messages, where it would
// otherwise print raw bytes.
void PrintTo(const Damage& damage, std::ostream* output) {
    *output << damage.name;
}

class DamagedRecordTest : public testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(DamagedRecordTest, TheGameStartsAndPlaysAndTheRestOfTheProgressIsUntouched) {
    const Entries sound = PlayedEntries();
    for (const char* key :
         {"user_data_PLAYER_LEVEL", "user_data_CURRENT_COIN_COUNT", "user_data_CURRENT_COIN_PRICE",
          "user_data_CURRENT_EQUIP_SKIN", "user_data_SKIN_1_UNLOCKED",
          "user_data_ENEMY_DESTROYED_LIFETIME", "user_data_CRATE_DESTROYED_LIFETIME",
          "consent_key_cache", "ADS_EVENTS_DATA", "event_occurence_start game", "AB_GROUP_Controls",
          "COMMON_EVENTS_CACHEKEY", "CommonVelometryDataStore", "HC_GAME_EVENTS_CACHEKEY"}) {
        // Only records that exist get spoiled below, so a missing one would go untested without
        // notice.
        ASSERT_TRUE(sound.contains(key)) << key << " is missing from the records to damage";
    }
    // The boss's record is recognised by the ending of its key. The player's own level has the
    // same ending and must not count as one.
    const auto isBossDefeats = [](const auto& entry) {
        return entry.first.ends_with("_LEVEL") && entry.first != "user_data_PLAYER_LEVEL";
    };
    ASSERT_TRUE(std::ranges::any_of(sound, isBossDefeats)) << "no boss was beaten";
    const auto kept = KeptIn(sound);
    const auto counted = CountedIn(sound);
    for (const auto& [damagedKey, soundValue] : sound) {
        SCOPED_TRACE(damagedKey);
        const auto store = KeyValueStore::InMemory();
        for (const auto& [key, value] : sound) {
            // Just one record is spoiled in each round, and the store is new each time, so damages
            // never add up.
            const KeyValueStore::Value stored = key == damagedKey ? GetParam().spoil(value) : value;
            if (const std::string* text = std::get_if<std::string>(&stored)) {
                store->SetText(key, *text);
            } else {
                store->SetInteger(key, std::get<std::int64_t>(stored));
            }
        }

        Playthrough game({.framesPerSecond = 20, .country = "FR", .store = store});
        // Complaints with this prefix are accepted, since a spoiled record may well cause one.
        game.isErrorExpected = [](const std::string& line) {
            return line.starts_with("[vantle]: ");
        };
        game.ReachHome();
        Bot bot(game, 1);
        bot.EnterRun();
        const Entries after = EntriesOf(*store);
        const auto keptAfter = KeptIn(after);
        for (const auto& [fact, value] : kept) {
            // The spoiled record itself is exempt; only the others must come through unchanged.
            if (fact.first != damagedKey) {
                EXPECT_EQ(keptAfter.contains(fact) ? keptAfter.at(fact) : "absent", value)
                    << fact.first << " " << fact.second;
            }
        }
        const auto countedAfter = CountedIn(after);
        for (const auto& [fact, count] : counted) {
            if (fact.first != damagedKey) {
                EXPECT_GE(countedAfter.contains(fact) ? countedAfter.at(fact) : -1, count)
                    << fact.first << " " << fact.second;
            }
        }
        // Comes after the comparisons, because playing changes the very values that had to stay
        // equal.
        bot.PlayRun();
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedRecordTest, testing::ValuesIn(kDamages),
                         [](const auto& each) { return each.param.name; });

// QUILLFEN_KILLS asks for the long form. The real window is killed as it starts and plays, and so
// is the playtest program, which runs the same game on the same store and saves far more often.
TEST(KillTest, TheStoreAlwaysOpensAndNothingThatWasSavedIsLost) {
    const int kills = std::stoi(Platform::EnvironmentVariable("QUILLFEN_KILLS").value_or("4"));
    const VirtualDisplay display;
    const TemporaryFolder folder;
    RandomGenerator random(1);
    std::map<std::string, int> saved;
    for (int kill = 0; kill < kills; ++kill) {
        // The two programs take turns: with the default of 4, kills 0 and 2 hit the playtest
        // program and kills 1 and 3 the window.
        const bool isWindow = kill % 2 == 1;
        std::vector<std::string> command{
            Platform::ExecutableFolder() / (isWindow ? "quillfen" : "quillfen-playtest"),
            "--data-dir", folder.Path()};
        if (!isWindow) {
            command.insert(command.end(), {"--levels", "1-1000", "--fps", "20"});
        }
        ChildProcess game(command);
        if (!isWindow) {
            // Waits for a first win, so that there is progress to lose when the kill comes.
            game.AwaitOutput("won at");
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(random.Range(0, isWindow ? 2500 : 500)));
        game.Signal(SIGKILL);
        // 128 + 9 = 137 shows that the signal ended the process, and that it had not already quit
        // or crashed by itself.
        ASSERT_EQ(game.AwaitExit(), 128 + SIGKILL) << game.Output();

        const auto reportedWins = std::ranges::count(game.Output(), '\n');
        // Each line of the playtest's output counts as a win and raises the level that must be
        // found. From a level of 3, two lines demand at least 5. The window adds nothing.
        saved["user_data_PLAYER_LEVEL"] += isWindow ? 0 : static_cast<int>(reportedWins);
        // The store is closed again at the end of this statement, so the next program can open the
        // folder.
        auto found = ProgressIn(TextsOf(*KeyValueStore::Open(folder.Path())));
        for (const auto& [key, value] : saved) {
            // A key that has vanished reads as 0 here, so a lost record fails like a lowered one.
            ASSERT_GE(found[key], value) << key << " after kill " << kill;
        }
        // What was found becomes the new minimum, including wins that were saved before they could
        // be printed.
        saved = found;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db.damaged"));
}
