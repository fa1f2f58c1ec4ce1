/*
 * Holds the size of the surface in pixels and derives the scale of reference units from it.
 */
#include "engine/screen.h"

#include "base/context.h"
#include "engine/runtime.h"
#include "platform/window.h"

namespace Engine::Screen {
namespace {

constexpr float kUsualDotsPerInch = 96;

struct Metrics {
    PixelSize size = Platform::WindowOptions::kDefaultSize;
};

}  // namespace

PixelSize Size() {
    return State<Metrics>().size;
}

float PixelsPerUnit() {
    // The smaller ratio lets the whole reference area fit: 1080 by 1440 pixels give min(2, 1.5) =
    // 1.5.
    const Vec2 ratio = Vec2(Size()) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

float DotsPerInch() {
    const float known = Runtime::Current().Device().dotsPerInch;
    return known > 0 ? known : kUsualDotsPerInch;
}

void SetSize(PixelSize size) {
    // Keeps the scale above zero for those who divide by it.
    State<Metrics>().size = glm::max(size, 1);
}

}  // namespace Engine::Screen
