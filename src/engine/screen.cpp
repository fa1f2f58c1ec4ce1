#include "engine/screen.h"

#include "base/context.h"
#include "platform/window.h"

namespace Engine::Screen {
namespace {

struct Metrics {
    PixelSize size = Platform::WindowOptions::kDefaultSize;
};

}  // namespace

PixelSize Size() {
    return State<Metrics>().size;
}

void SetSize(PixelSize size) {
    State<Metrics>().size = glm::max(size, 1);
}

}  // namespace Engine::Screen
