#pragma once

namespace Engine {
class Camera;
class LayoutRect;
}  // namespace Engine

/// For layout rectangles. They lie on the screen itself, so the camera makes no difference.
class VantleRectExtensions {
    using LayoutRect = Engine::LayoutRect;
    using Camera = Engine::Camera;

public:
    static int CountCornersVisibleFrom(const LayoutRect* rect, const Camera* camera);

    static bool IsVisible(const LayoutRect* rect) { return IsVisibleFrom(rect, nullptr); }
    static bool IsVisibleFrom(const LayoutRect* rect, const Camera* camera) {
        return CountCornersVisibleFrom(rect, camera) > 0;
    }

    static bool IsFullyVisible(const LayoutRect* rect) { return IsFullyVisibleFrom(rect, nullptr); }
    static bool IsFullyVisibleFrom(const LayoutRect* rect, const Camera* camera) {
        return CountCornersVisibleFrom(rect, camera) == 4;
    }

    /// Each puts one edge that far inside its anchor, and leaves the others where they are.
    static void SetLeft(LayoutRect& rect, float left);
    static void SetRight(LayoutRect& rect, float right);
    static void SetTop(LayoutRect& rect, float top);
    static void SetBottom(LayoutRect& rect, float bottom);
};
