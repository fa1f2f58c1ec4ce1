#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of the frame loop, in seconds.
namespace Engine::Time {

/// The most that one frame advances game time, however long it really took.
inline constexpr float kLongestFrame = 0.05F;
/// The game time between two fixed steps.
inline constexpr float kFixedStep = 0.02F;

/// The game time that this frame covers: its length times the scale.
float Delta();
/// This frame's length, whatever the scale.
float UnscaledDelta();

/// Game time from the start to this frame.
double Now();
/// Real time from the start to this very moment, in focus or not. Any thread may ask.
double Real();
/// The calendar time. Any thread may ask.
std::chrono::system_clock::time_point Calendar();

/// Game seconds for each real second; a change counts from the next frame.
float Scale();
void SetScale(float scale);

std::uint64_t FrameCount();

/// The frames a second that the main loop aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop: measures the frame that begins, and gives its number of fixed steps.
int BeginFrame();
/// For the frame loop: keeps the real time since the last frame out of the next one.
void SkipToPresent();

}  // namespace Engine::Time
