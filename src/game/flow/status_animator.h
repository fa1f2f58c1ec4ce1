#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/declarations.h"

namespace Trelvane {

/// The captions that cheer a combo or a deflection.
class StatusAnimator final : public Engine::Component {
public:
    /// The word of praise for a combo of that many hits.
    static std::string_view GetTextByValue(int count);

    void ShowCombo(int count);
    void ShowDeflect() { Show("deflect !", 1); }

private:
    void Show(std::string caption, float scale);

    Ref<Engine::Animator> _mainAnimator;
    Ref<Engine::Text> _comboText;
    /// The caption's size for a combo of one hit, two and so on; the last serves any longer one.
    std::vector<float> _sizeByCount;

    BOOST_DESCRIBE_CLASS(StatusAnimator, (Component), (ShowCombo, ShowDeflect), (),
                         (_mainAnimator, _comboText, _sizeByCount))
};

}  // namespace Trelvane
