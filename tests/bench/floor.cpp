// The floor of the budgets: a program that opens the game's window and only fills it.

#include "bench/measure.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/surface.h"
#include "platform/environment.h"
#include "platform/window.h"

int main() {
    using namespace Bench;
    using Engine::Gpu::Surface;
    constexpr int kFrames = 200;

    Platform::Window window({.size = Platform::WindowOptions::kDefaultSize,
                             .isOffscreen = !Platform::EnvironmentVariable("DISPLAY")});
    const auto life = std::make_shared<char>();
    const Surface screen = Surface::OfWindow(window.Size());
    const Surface canvas = Surface::CanvasFor(life, screen);
    const auto fill = [&] {
        canvas.Clear({0.8F, 0.9F, 0.8F});
        canvas.ResolveOnto(screen);
        Engine::Gpu::Device::Finish();
    };
    fill();
    window.Present();
    Probe probe{.firstPictureAt = NowMilliseconds()};

    std::vector<double> frames(kFrames);
    std::ranges::generate(frames, [&] { return MillisecondsFor(fill); });
    probe.frameMilliseconds = Median(frames);
    probe.Print();
}
