#pragma once

#include <array>

#include "game/declarations.h"
#include "game/flow/widgets.h"

namespace Trelvane::Ui {

/// The end screen's five milestones on the way to a boss, and the preview of that boss.
class ProgressBarBehaviour final : public Engine::Component {
public:
    /// After a victory the level is the one that comes next.
    void Play(bool victory, int level, int keyCount);

    /// Pops the preview when the next level is the boss's.
    void EndAnim();

    /// Gives the preview its pictures when the level after this one is the boss's.
    void TrySetupBossFight(int level);

private:
    template <class T>
    using Five = std::array<T, 5>;

    Ref<Engine::Animator> _bossDefeatedAnimator;  ///< the state "idle", the trigger "pop"
    Five<Ref<Engine::Text>> _milestonesLevels;
    Five<Ref<Engine::Animator>> _milestonesAnimators;  ///< the states "won", "win", "lose", "idle"
    Ref<Engine::Image> _bossImg;
    Ref<Engine::Image> _bossNameImg;
    Five<std::shared_ptr<Engine::Sprite>> _bossSprites;
    Five<std::shared_ptr<Engine::Sprite>> _bossNameSprites;
    Objects _keys;

    bool _willBeBossFight = false;

    BOOST_DESCRIBE_CLASS(ProgressBarBehaviour, (Component), (EndAnim), (),
                         (_bossDefeatedAnimator, _milestonesLevels, _milestonesAnimators, _bossImg,
                          _bossNameImg, _bossSprites, _bossNameSprites, _keys))
};

/// Passes the end of the bar's animation on to the bar.
class ProgressionLevelAnimator final : public Engine::Component {
public:
    void AnimationEnd() { _progressBarBehaviour->EndAnim(); }

private:
    Ref<ProgressBarBehaviour> _progressBarBehaviour;

    BOOST_DESCRIBE_CLASS(ProgressionLevelAnimator, (Component), (AnimationEnd), (),
                         (_progressBarBehaviour))
};

}  // namespace Trelvane::Ui
