/*
 * Writes the frame rate to a label about twice a real second, from the frames that passed during a
 * wait.
 */
#include "kits/console/frame_counter.h"

#include "engine/time.h"
#include "engine/ui/text.h"

namespace Kits {
namespace {

using namespace Engine;

constexpr double kInterval = 0.5;  ///< real seconds

}  // namespace

Routine FrameCounter::CountRoutine() {
    while (true) {
        const std::uint64_t firstFrame = Time::FrameCount();
        const double start = Time::Real();
        co_await RealSeconds(kInterval);
        const auto frames = static_cast<double>(Time::FrameCount() - firstFrame);
        // Divides by the measured time, since a wait can overrun: 31 frames in 0.517 seconds show
        // 60 FPS.
        _label->text = fmt::format("{:.0f} FPS", frames / (Time::Real() - start));
    }
}

}  // namespace Kits
