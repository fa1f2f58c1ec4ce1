/*
 * Drives one chest's animator, picture and cash label. Opening it either way sets `clicked`, which
 * mutes the idle wobble until `Init` clears it.
 */
#include "game/economy/chest_behaviour.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/skin_item.h"

namespace Trelvane::Chest {

std::string ChestBehaviour::LazyFormattedCashString(int value) {
    constexpr int kThousand = 1000;
    // The cast comes before the division to keep the fraction: 1250 gives "1.25k", where whole
    // numbers would give "1k".
    return value >= kThousand ? fmt::format("{}k", static_cast<float>(value) / kThousand)
                              : std::to_string(value);
}

void ChestBehaviour::Init() {
    clicked = false;
    _cashValue->text = "ERR";
    _mainAnimator->Play("idle");
    // A trigger still pending from the last opening would otherwise open the chest again.
    _mainAnimator->ResetTrigger("open_coins");
    _mainAnimator->ResetTrigger("open_skin");
}

void ChestBehaviour::OpenSkin(const Skins::SkinItem& skin) {
    clicked = true;
    _skinImg->sprite = skin.skinSprite;
    _mainAnimator->SetTrigger("open_skin");
}

void ChestBehaviour::OpenCash(int value) {
    clicked = true;
    _cashValue->text = LazyFormattedCashString(value);
    _mainAnimator->SetTrigger("open_coins");
}

void ChestBehaviour::PlayIdle() {
    if (!clicked) {
        _mainAnimator->SetTrigger("idle");
    }
}

}  // namespace Trelvane::Chest
