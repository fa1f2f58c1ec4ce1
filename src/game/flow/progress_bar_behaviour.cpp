/*
 * Draws one group of levels up to a boss, with the outcome of the level just played. `Play` sets
 * labels, states and boss pictures at once, but the boss preview pops only when the bar's
 * animation ends and calls `EndAnim`.
 */
#include "game/flow/progress_bar_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/map/map_generator.h"

namespace Trelvane::Ui {

using Map::MapGenerator;

void ProgressBarBehaviour::Play(bool victory, int level, int keyCount) {
    ShowFirst(_keys, keyCount);
    const int played = victory ? level - 1 : level;
    _willBeBossFight = MapGenerator::IsBoss(played + 1);
    _bossDefeatedAnimator->Play("idle");
    TrySetupBossFight(played);

    // Counts from 0 within the group. With five milestones, a loss at level 7 gives 1: the labels
    // run from 6 to 10, the first shows "won", the second "lose" and the rest "idle". A win at
    // level 7 arrives as level 8 and marks the same place.
    const int current = (played - 1) % MapGenerator::BOSS_MILESTONE_COUNT;
    const char* outcome = victory ? "win" : "lose";
    for (int i = 0; i < MapGenerator::BOSS_MILESTONE_COUNT; ++i) {
        _milestonesLevels[i]->text = std::to_string(played - current + i);
        _milestonesAnimators[i]->Play(i < current ? "won" : i == current ? outcome : "idle");
    }
}

void ProgressBarBehaviour::EndAnim() {
    if (_willBeBossFight) {
        _bossDefeatedAnimator->SetTrigger("pop");
    }
}

void ProgressBarBehaviour::TrySetupBossFight(int level) {
    if (MapGenerator::IsBoss(level + 1)) {
        const int boss = MapGenerator::GetBossIndex(level);
        _bossImg->sprite = _bossSprites.at(boss);
        _bossNameImg->sprite = _bossNameSprites.at(boss);
    }
}

}  // namespace Trelvane::Ui
