// The floor of the budgets: a program that opens the game's window and only fills it.

#include "bench/measure.h"
#include "bench/window_fill.h"
#include "platform/environment.h"

int main() {
    using namespace Bench;
    constexpr int kFrames = 200;

    Platform::Window window({.size = Platform::WindowOptions::kDefaultSize,
                             .isOffscreen = !Platform::EnvironmentVariable("DISPLAY")});
    const WindowFill fill(window);
    fill();
    window.Present();
    Probe probe{.firstPictureAt = NowMilliseconds()};

    std::vector<double> frames(kFrames);
    std::ranges::generate(frames, [&] { return MillisecondsFor(fill); });
    probe.frameMilliseconds = Median(frames);
    probe.Print();
}
