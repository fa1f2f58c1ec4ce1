/*
 * Narrows the frame's clip to its overlap with the object's own bounds, or starts one from them
 * when there is none yet.
 */
#include "engine/ui/clipper.h"

namespace Engine {

void Clipper::Adjust(WidgetFrame& frame) const {
    const Rect bounds = frame.Bounds();
    const Rect outer = frame.clip.value_or(bounds);
    frame.clip = {glm::max(outer.min, bounds.min), glm::min(outer.max, bounds.max)};
}

}  // namespace Engine
