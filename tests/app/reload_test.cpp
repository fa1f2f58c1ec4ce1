/*
 * Erases the saved data in the middle of a slowed run, then checks that time runs at full speed
 * again and that a level can be won.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "game/enemies/enemy.h"
#include "playtest/bot.h"
#include "services/console/console_commands.h"

namespace {

using namespace Playtest;
using Trelvane::BadGuys::Enemy;

TEST(ResetData, LeavesAGameThatCanBeWonEvenWhenItComesInSlowMotion) {
    Playthrough game({.level = 2});
    game.ReachHome();
    Bot bot(game, 1);
    bot.EnterRun();
    Engine::Time::SetScale(0.1F);

    Pelkor::Services::DevTools::Console::EraseDataConsoleCommand().Execute();
    game.PlaySeconds(1);
    game.ReachHome();

    EXPECT_EQ(Engine::Time::Scale(), 1);
    // An enemy left in the list from the erased run would make the two counts differ.
    EXPECT_EQ(Enemy::AllEnemy().size(), Engine::FindComponents<Enemy>().size());
    EXPECT_TRUE(bot.PlayLevel().isWon);
    game.RequireNoErrors();
}

}  // namespace
