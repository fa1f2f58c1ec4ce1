#pragma once

#include "base/maths/color.h"

namespace Engine {

class DrawList;
class View;

/// Thin lines in the world, over everything in it, that show a designer ranges and zones.
class DesignLines {
public:
    DesignLines(const View& view, DrawList& list) : _view(view), _list(list) {}

    void Add(Vec3 from, Vec3 to, Color color = {});

private:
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
