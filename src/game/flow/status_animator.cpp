#include "game/flow/status_animator.h"

#include <array>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace Trelvane {
namespace {

constexpr Engine::ParameterId kShow("show");
constexpr std::array kPraise{"good", "excellent", "impressive", "wow", "amazing", "extraordinary"};

}  // namespace

std::string_view StatusAnimator::GetTextByValue(int count) {
    return count >= 1 && count <= std::ssize(kPraise) ? kPraise[count - 1] : "godlike";
}

void StatusAnimator::ShowCombo(int count) {
    if (count > 0) {
        Show(fmt::format("{} x{} !", GetTextByValue(count), count));
    }
}

void StatusAnimator::Show(std::string caption) {
    _comboText->text = std::move(caption);
    _mainAnimator->SetTrigger(kShow);
}

}  // namespace Trelvane
