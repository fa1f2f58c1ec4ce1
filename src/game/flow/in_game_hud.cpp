/*
 * Copies the pending coins into a caption on each update and the run's progress into a slider when
 * told; the caption is active only in gold mode.
 */
#include "game/flow/in_game_hud.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/money_system.h"

namespace Trelvane {

void InGameHud::Setup(GameMode mode) {
    _pendingCoins->Owner().SetActive(mode == GameMode::GOLD);
}

void InGameHud::SetProgression(float value) {
    _mapProgression->SetValue(value);
}

void InGameHud::Update() {
    _pendingCoins->text = fmt::format("+{}", _coins->PendingMoneyCount());
}

}  // namespace Trelvane
