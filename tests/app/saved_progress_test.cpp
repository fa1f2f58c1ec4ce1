#include <csignal>
#include <thread>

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

std::string SavedValue(const std::string& text) {
    return Json::Object(
               {{"data", Json::Array().Add(Json::Object({{"value", text}}))}, {"lifetime", -1}})
        .ToString();
}

Records TextsOf(const KeyValueStore& store) {
    Records records;
    for (const std::string& key : store.Keys()) {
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
            progress[key] = value.Value() == "true" ? 1 : value.AsInt();
        }
    }
    return progress;
}

/// Every record of a player in Europe who has beaten a boss and bought a skin.
Records PlayedRecords() {
    using Pelkor::Services::CustomUserData::DataSave;
    const auto store = KeyValueStore::InMemory();
    {
        Playthrough game({.framesPerSecond = 20, .level = 4, .country = "FR", .store = store});
        game.ReachHome();
        Bot bot(game, 1);
        EXPECT_TRUE(bot.PlayLevel().isWon && bot.PlayLevel().isWon);
        bot.EnterRun();
        DataSave::Set("CURRENT_COIN_PRICE", 5000);
        DataSave::Set("SKIN_1_UNLOCKED", true);
    }
    return TextsOf(*store);
}

class DamagedRecordTest : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(DamagedRecordTest, TheGameStartsAndPlaysAndTheRestOfTheProgressIsUntouched) {
    const Records sound = PlayedRecords();
    for (const auto& [damagedKey, soundText] : sound) {
        SCOPED_TRACE(damagedKey);
        const auto store = KeyValueStore::InMemory();
        for (const auto& [key, text] : sound) {
            store->SetText(key, text);
        }
        if (GetParam() == "integer") {
            store->SetInteger(damagedKey, 7);
        } else {
            store->SetText(damagedKey, GetParam() == "cut"
                                           ? soundText.substr(0, soundText.size() / 2)
                                           : GetParam());
        }

        Playthrough game({.framesPerSecond = 20, .country = "FR", .store = store});
        game.isErrorExpected = [](const std::string& line) {
            return line.starts_with("[vantle]: ");
        };
        game.ReachHome();
        Bot bot(game, 1);
        bot.EnterRun();
        for (const auto& [key, value] : ProgressIn(sound)) {
            EXPECT_TRUE(key == damagedKey || ProgressIn(TextsOf(*store))[key] == value) << key;
        }
        bot.PlayRun();
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedRecordTest,
                         testing::Values("", "cut", "integer", SavedValue("[\"text\"]"),
                                         SavedValue("null"), SavedValue("0"), SavedValue("-1"),
                                         SavedValue("2147483647")),
                         [](const auto& each) { return std::to_string(each.index); });

// QUILLFEN_KILLS asks for the long form. The real window is killed as it starts and plays, and so
// is the playtest program, which runs the same game on the same store and saves far more often.
TEST(KillTest, TheStoreAlwaysOpensAndNothingThatWasSavedIsLost) {
    const int kills = std::stoi(Platform::EnvironmentVariable("QUILLFEN_KILLS").value_or("4"));
    const VirtualDisplay display;
    const TemporaryFolder folder;
    RandomGenerator random(1);
    std::map<std::string, int> saved;
    for (int kill = 0; kill < kills; ++kill) {
        const bool isWindow = kill % 2 == 1;
        std::vector<std::string> command{
            Platform::ExecutableFolder() / (isWindow ? "quillfen" : "quillfen-playtest"),
            "--data-dir", folder.Path()};
        if (!isWindow) {
            command.insert(command.end(), {"--levels", "1-1000", "--fps", "20"});
        }
        ChildProcess game(command);
        if (!isWindow) {
            game.AwaitOutput("won at");
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(random.Range(0, isWindow ? 2500 : 500)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.AwaitExit(), 128 + SIGKILL) << game.Output();

        const auto reportedWins = std::ranges::count(game.Output(), '\n');
        saved["user_data_PLAYER_LEVEL"] += isWindow ? 0 : static_cast<int>(reportedWins);
        auto found = ProgressIn(TextsOf(*KeyValueStore::Open(folder.Path())));
        for (const auto& [key, value] : saved) {
            ASSERT_GE(found[key], value) << key << " after kill " << kill;
        }
        saved = found;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db.damaged"));
}
