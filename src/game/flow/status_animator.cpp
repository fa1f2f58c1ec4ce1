#include "game/flow/status_animator.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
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
        const float scale =
            _sizeByCount.empty()
                ? 1
                : _sizeByCount[std::min<std::size_t>(count, _sizeByCount.size()) - 1];
        Show(fmt::format("{} x{} !", GetTextByValue(count), count), scale);
    }
}

void StatusAnimator::Show(std::string caption, float scale) {
    _comboText->text = std::move(caption);
    // The clip animates the words; this scales what it animates.
    GetTransform().SetLocalScale(Vec3(scale));
    // A trigger kept while an end screen hides the captions would cheer the next run's start.
    if (Owner().IsActiveInHierarchy()) {
        _mainAnimator->SetTrigger(kShow);
    }
}

}  // namespace Trelvane
