/*
 * Lays out the trees of widgets and paints them. `ForEachVisible` sorts the enabled canvases and
 * walks each tree from its root, where `Enter` turns a parent's frame and an area into the child's
 * own frame, and the widgets on the child then adjust it. `PaintAll` paints along that walk.
 * `FrameOf` reaches the same frame for a single object by climbing to the outermost canvas and
 * entering each level on the way back. Nothing is cached, so each call lays out anew.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "base/context.h"
#include "engine/render/draw_list.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_rect.h"

namespace Engine {
namespace {

/// How far outlines, shadows and glows are taken to reach beyond a rectangle.
constexpr float kOverhang = 40;  ///< reference units

template <class T>
const T* EnabledOn(const SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

template <class Visit>
void ForEachWidget(const SceneObject& object, const Visit& visit) {
    for (const Component& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(&component);
        if (widget != nullptr && component.IsEnabled()) {
            CallGuarded(component, [&] { visit(*widget); });
        }
    }
}

WidgetFrame ScreenFrame() {
    const float scale = Screen::PixelsPerUnit();
    WidgetFrame frame;
    // At 1080 by 1440 pixels the scale is 1.5, which puts this corner at 720 by 960 units.
    frame.rect.max = Vec2(Screen::Size()) / scale;
    frame.toPixels = glm::scale(Mat4(1), Vec3(scale));
    return frame;
}

/// The frame of an object that is given an area of its parent's.
WidgetFrame Enter(const SceneObject& object, WidgetFrame frame, const Rect& area) {
    const auto* layout = EnabledOn<LayoutRect>(object);
    const Rect place = layout != nullptr ? layout->PlaceIn(area) : area;
    const Vec2 pivot = place.min + place.Size() * (layout != nullptr ? layout->pivot : Vec2(0.5F));
    // Measured from the pivot, which becomes the origin that the object turns and scales about: an
    // area from 0 to 100 with its pivot in the middle turns into -50 to 50.
    frame.rect = {place.min - pivot, place.max - pivot};
    // The rest of the frame is inherited from the parent's copy, but this starts over for each
    // object.
    frame.reach = 1;

    const Transform& transform = object.GetTransform();
    frame.toPixels = glm::translate(frame.toPixels, Vec3(pivot, 0) + transform.LocalPosition());
    frame.toPixels = glm::scale(frame.toPixels * glm::mat4_cast(transform.LocalRotation()),
                                transform.LocalScale());
    // Comes last, so that widgets such as `Clipper` see the object's final place and bounds.
    ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(frame); });
    return frame;
}

/// Gives each active child with the area that it is laid out in.
template <class Visit>
void ForEachArea(const SceneObject& parent, const Rect& rect, const Visit& visit) {
    const auto* grid = EnabledOn<GridLayout>(parent);
    // Inactive children take no cell, so hiding one closes the gap in the grid.
    const auto count =
        static_cast<int>(std::ranges::count_if(parent.Children(), &SceneObject::IsActive));
    int index = 0;
    for (SceneObject& child : parent.Children()) {
        if (child.IsActive()) {
            visit(child, grid != nullptr ? grid->CellIn(rect, index++, count) : rect);
        }
    }
}

void Walk(SceneObject& object, const WidgetFrame& frame, const Canvas::Visit& visit) {
    // Leaves out the whole subtree, not just this object.
    if (!frame.IsVisible()) {
        return;
    }
    visit(object, frame);
    ForEachArea(object, frame.rect, [&](SceneObject& child, const Rect& area) {
        // A nested canvas is walked from its own entry in the sorted list; entering it here as
        // well would visit it twice.
        if (EnabledOn<Canvas>(child) == nullptr) {
            Walk(child, Enter(child, frame, area), visit);
        }
    });
}

bool IsClippedAway(const WidgetFrame& frame) {
    const Rect bounds = frame.Bounds();
    // The bounds and the clip are in pixels, so the margin is converted to them. The caller makes
    // sure that there is a clip.
    const float overhang = kOverhang * Screen::PixelsPerUnit();
    return glm::any(glm::greaterThan(bounds.min - overhang, frame.clip->max)) ||
           glm::any(glm::lessThan(bounds.max + overhang, frame.clip->min));
}

}  // namespace

void Canvas::PaintAll(DrawList& list) {
    ForEachVisible([&](const SceneObject& object, const WidgetFrame& frame) {
        if (frame.clip) {
            if (IsClippedAway(frame)) {
                return;
            }
            list.PushClip(*frame.clip);
        }
        list.SetTransform(frame.toPixels);
        ForEachWidget(object, [&](const Widget& widget) { widget.Paint(list, frame); });
        if (frame.clip) {
            list.PopClip();
        }
    });
    // Whatever is added to the list next does not inherit the last widget's transform.
    list.SetTransform(Mat4(1));
}

void Canvas::ForEachVisible(const Visit& visit) {
    std::vector<const Canvas*> canvases;
    State<Roster<Canvas>>().ForEach([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    for (const Canvas* canvas : canvases) {
        Walk(canvas->Owner(), FrameOf(canvas->Owner()), visit);
    }
}

WidgetFrame Canvas::FrameOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // No canvas above: the object is laid out on the whole screen, which ends the recursion.
    if (parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr) {
        const WidgetFrame screen = ScreenFrame();
        return Enter(object, screen, screen.rect);
    }
    const WidgetFrame outer = FrameOf(*parent);
    // Stays the parent's whole rectangle for an inactive object, since `ForEachArea` passes over
    // it.
    Rect ownArea = outer.rect;
    ForEachArea(*parent, outer.rect, [&](const SceneObject& child, const Rect& area) {
        if (&child == &object) {
            ownArea = area;
        }
    });
    return Enter(object, outer, ownArea);
}

void Canvas::OnEnable() {
    State<Roster<Canvas>>().Add(*this);
}

void Canvas::OnDisable() {
    State<Roster<Canvas>>().Remove(*this);
}

}  // namespace Engine
