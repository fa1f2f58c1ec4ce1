/*
 * Buffers pointer events and releases them so that one frame takes in at most one press or
 * release. Feed offers an event to the overlay, then queues it unless the overlay holds the press.
 * BeginFrame applies queued events until one changes whether the pointer is held, and the query
 * functions read the state that leaves behind.
 */
#include "engine/input/pointer.h"

#include <deque>

#include "base/context.h"

namespace Engine::Pointer {
namespace {

using Platform::PointerEvent;
using Phase = PointerEvent::Phase;

struct PointerState {
    std::deque<PointerEvent> queue;
    std::function<bool(const PointerEvent&)> overlay;
    bool isCaptured = false;  ///< by the overlay

    Vec2 position{0};
    Vec2 pressPosition{0};
    bool isHeld = false;
    bool hasChanged = false;  ///< went down or up in this frame
    bool isClaimed = false;
    bool isCancelled = false;
};

bool IsTakenByOverlay(PointerState& pointer, const PointerEvent& event) {
    const bool isWanted = pointer.overlay && pointer.overlay(event);
    if (event.phase == Phase::Down) {
        pointer.isCaptured = isWanted;
    }
    // Only the answer to a press decides who gets the gesture; answers to moves and releases are
    // ignored. The release still belongs to the overlay, so the old value is returned as the flag
    // is cleared.
    return event.phase == Phase::Up ? std::exchange(pointer.isCaptured, false) : pointer.isCaptured;
}

void Apply(PointerState& pointer, const PointerEvent& event) {
    pointer.position = event.position;
    // A press while held or a release while not held only updates the position. The real release
    // that follows a Cancel is such a case once the substitute has been applied.
    pointer.hasChanged = event.phase == (pointer.isHeld ? Phase::Up : Phase::Down);
    if (!pointer.hasChanged) {
        return;
    }
    pointer.isHeld = !pointer.isHeld;
    if (pointer.isHeld) {
        pointer.pressPosition = event.position;
        pointer.isClaimed = false;
        pointer.isCancelled = false;
    }
}

}  // namespace

void Feed(const PointerEvent& event) {
    auto& pointer = State<PointerState>();
    if (IsTakenByOverlay(pointer, event)) {
        return;
    }
    // Only the last of a run of moves counts, so the queue stays short while no frames are played.
    if (event.phase == Phase::Move && !pointer.queue.empty() &&
        pointer.queue.back().phase == Phase::Move) {
        pointer.queue.pop_back();
    }
    pointer.queue.push_back(event);
}

bool WentDown() {
    return State<PointerState>().hasChanged && IsHeld();
}

bool IsHeld() {
    return State<PointerState>().isHeld;
}

bool WentUp() {
    return State<PointerState>().hasChanged && !IsHeld();
}

Vec2 Position() {
    return State<PointerState>().position;
}

Vec2 PressPosition() {
    return State<PointerState>().pressPosition;
}

bool BeganOnWidget() {
    return State<PointerState>().isClaimed;
}

void Cancel() {
    auto& pointer = State<PointerState>();
    pointer.queue.clear();
    if (pointer.isHeld) {
        pointer.isCancelled = true;
        // The release is queued rather than applied, so the next BeginFrame reports it through
        // WentUp. It does not pass through Feed, so the overlay is not shown it.
        pointer.queue.push_back({Phase::Up, pointer.pressPosition});
    }
}

bool WasCancelled() {
    return State<PointerState>().isCancelled;
}

void SetOverlay(std::function<bool(const PointerEvent&)> overlay) {
    State<PointerState>().overlay = std::move(overlay);
}

void BeginFrame() {
    auto& pointer = State<PointerState>();
    pointer.hasChanged = false;
    // With a press, a move and a release queued, the first frame stops after the press and the
    // second takes the move and the release.
    while (!pointer.hasChanged && !pointer.queue.empty()) {
        Apply(pointer, pointer.queue.front());
        pointer.queue.pop_front();
    }
}

void ClaimPress() {
    State<PointerState>().isClaimed = true;
}

}  // namespace Engine::Pointer
