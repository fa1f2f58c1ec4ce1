#pragma once

#include <functional>

#include "platform/window_event.h"

/// The mouse or the first finger, as this frame sees it. A frame sees at most one press or one
/// release, and later events wait their turn, so no tap or flick is too quick to be noticed.
namespace Engine::Pointer {

/// Queues an event for the frames to come.
void Feed(const Platform::PointerEvent& event);

bool WentDown();
/// From the frame of the press up to, but not in, the frame of the release.
bool IsHeld();
bool WentUp();

/// Pixels from the lower left corner. `Screen::ToReferenceUnits` makes a drag independent of them.
Vec2 Position();
/// Where the latest press began.
Vec2 PressPosition();

/// Whether a widget took the latest press, which the game should then leave alone.
bool BeganOnWidget();

/// Drops the queued events and ends the press where it began, so that it neither clicks nor drags.
void Cancel();
/// Whether the latest press ended that way.
bool WasCancelled();

/// Shows each event to an overlay as it is fed. A press for which it answers true is the overlay's
/// until the release: neither widgets nor the game see it. Null removes the overlay.
void SetOverlay(std::function<bool(const Platform::PointerEvent&)> overlay);

/// For the frame loop: takes this frame's events from the queue.
void BeginFrame();
/// For the widgets: makes `BeganOnWidget` true until the next press.
void ClaimPress();

}  // namespace Engine::Pointer
