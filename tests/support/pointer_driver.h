#pragma once

#include <functional>

#include "base/maths/vectors.h"

namespace Engine {
class SceneObject;
}

/// Uses the pointer as a player would, playing a frame after each event. Positions are pixels.
class PointerDriver {
public:
    explicit PointerDriver(std::function<void()> playFrame) : _playFrame(std::move(playFrame)) {}

    /// The middle of a widget on the screen.
    static Vec2 CenterOf(const Engine::SceneObject& widget);

    /// Whether a tap on its middle would reach it now.
    static bool CanTap(const Engine::SceneObject& widget);

    /// Whether a press there would reach the game, and no widget.
    static bool IsClear(Vec2 position);

    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();

    void Tap(Vec2 position);
    void Tap(const Engine::SceneObject& widget) { Tap(CenterOf(widget)); }

    /// Presses, moves in even steps and releases.
    void Drag(Vec2 from, Vec2 to, int steps = 4);

private:
    std::function<void()> _playFrame;
    Vec2 _position{0};
};
