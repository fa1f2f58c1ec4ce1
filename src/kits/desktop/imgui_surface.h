#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/window_event.h"

struct ImGuiContext;

namespace Engine {
class DrawList;
class Texture;
}  // namespace Engine

namespace Kits {

/// Runs Dear ImGui on our input and our draw lists, in reference units. The pointer acts as a
/// finger: a press that stays put is a click once it is released, and one that moves scrolls.
class ImGuiSurface {
public:
    static constexpr float kFontSize = 18;  ///< reference units

    ImGuiSurface();
    ~ImGuiSurface();
    ImGuiSurface(const ImGuiSurface&) = delete;
    ImGuiSurface& operator=(const ImGuiSurface&) = delete;

    void Handle(const Platform::WindowEvent& event);

    /// From a press until ImGui has been told all of it.
    bool IsTouched() const { return _press || !_steps.empty(); }

    void BeginFrame();
    void EndFrame(Engine::DrawList& list);

    /// Moves the current ImGui window with the finger and the wheel; false when neither moved.
    bool ScrollByDrag();

private:
    /// ImGui looks at the state of its input once a frame, so each change gets a frame of its own.
    struct Click {
        Vec2 position;
        bool isDown;
    };
    using Step = std::variant<Click, Platform::KeyEvent, Platform::TextEvent>;

    void Touch(const Platform::PointerEvent& event);
    void FeedNextStep();
    void BakeFont();

    ImGuiContext* _context;
    std::shared_ptr<Engine::Texture> _atlas;
    float _scale = 0;  ///< the pixels to a unit that the font was baked for

    std::deque<Step> _steps;
    std::optional<Vec2> _press;  ///< where it began, or where it last was once it scrolls
    bool _isScrolling = false;
    float _scroll = 0;  ///< units down the page that are still to go
};

}  // namespace Kits
