#pragma once

#include "base/maths/color.h"
#include "base/maths/rect.h"

namespace Engine {

class DrawList;
class View;

/// Thin lines in the world, over everything in it, that show a designer ranges and zones.
class DesignLines {
public:
    static constexpr Color kRange{1, 0, 0};

    DesignLines(const View& view, DrawList& list) : _view(view), _list(list) {}

    void Add(Vec3 from, Vec3 to, Color color = {});

    /// A reach along the floor, at an angle in degrees from the right axis.
    void AddRay(Vec3 from, float angle, float length);

    /// A filled rectangle of the floor, which lets the game show through.
    void AddBox(const Rect& box);

private:
    /// The corners go round, in pixels.
    void AddQuad(const std::array<Vec2, 4>& corners, Color color);

    const View& _view;
    DrawList& _list;
};

/// For a component with something to do each time the scene is drawn for a designer, which is when
/// the settings say `device: {install: editor}`.
class DesignAid {
public:
    virtual ~DesignAid() = default;

    virtual void DrawDesignLines(DesignLines& lines) = 0;
};

}  // namespace Engine
