/*
 * Advances game time once a frame and works out the fixed steps that are due. `BeginFrame`
 * measures the real time since the last frame, caps and scales it, and stores the results that
 * `Delta` and `Now` return until the next one. `Real` and `Calendar` ask the runtime afresh at
 * each call.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/runtime.h"

namespace Engine::Time {
namespace {

struct Clocks {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double realAtLastFrame = 0;
    double owedToFixedSteps = 0;
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
};

}  // namespace

float Delta() {
    return State<Clocks>().delta;
}

float UnscaledDelta() {
    return State<Clocks>().unscaledDelta;
}

double Now() {
    return State<Clocks>().now;
}

double Real() {
    return Runtime::Current().Uptime();
}

std::chrono::system_clock::time_point Calendar() {
    return Runtime::Current().Clock().Now();
}

float Scale() {
    return State<Clocks>().scale;
}

void SetScale(float scale) {
    // Zero pauses game time; a negative scale would run it backwards.
    State<Clocks>().scale = std::max(scale, 0.0F);
}

std::uint64_t FrameCount() {
    return State<Clocks>().frameCount;
}

int TargetFrameRate() {
    return State<Clocks>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State<Clocks>().targetFrameRate = std::max(framesPerSecond, 1);
}

int BeginFrame() {
    auto& clocks = State<Clocks>();
    const double real = Real();
    clocks.unscaledDelta =
        std::min(static_cast<float>(real - clocks.realAtLastFrame), kLongestFrame);
    clocks.realAtLastFrame = real;
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;
    ++clocks.frameCount;

    // What does not fill a step is carried over: 0.05 s gives 2 steps and leaves 0.01, and a next
    // frame of 0.035 s makes 0.045, which is 2 steps with 0.005 left.
    clocks.owedToFixedSteps += clocks.delta;
    const int fixedSteps = static_cast<int>(clocks.owedToFixedSteps / kFixedStep);
    clocks.owedToFixedSteps -= fixedSteps * double{kFixedStep};
    return fixedSteps;
}

void SkipToPresent() {
    // Moves only the start of the next measurement; game time and the owed remainder stay.
    State<Clocks>().realAtLastFrame = Real();
}

}  // namespace Engine::Time
