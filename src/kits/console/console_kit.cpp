/*
 * Opens and closes the console by taking and releasing the pointer overlay, and keeps a stack of
 * pages that is never empty. The top page is rebuilt on each opening, push, pop and action.
 */
#include "kits/console/console_kit.h"

#include "engine/input/pointer.h"

namespace Kits {

void ConsoleKit::Open(Tab tab) {
    _tab = tab;
    _isOpen = true;
    _logs.StartCapturing();
    Engine::Pointer::Cancel();
    Engine::Pointer::SetOverlay([this](const Platform::PointerEvent& event) {
        Handle(event);
        return true;
    });
    TopView().RebuildView();
}

void ConsoleKit::Close() {
    _isOpen = false;
    Engine::Pointer::SetOverlay(nullptr);
}

void ConsoleKit::PushView(ViewBuilder& builder) {
    _views.push_back(&builder);
    builder.RebuildView();
}

void ConsoleKit::PopView() {
    if (_views.size() > 1) {
        _views.pop_back();
    }
    TopView().RebuildView();
}

void ConsoleKit::Perform(std::function<void()> action) {
    Log::Guarded(action);
    // The action may have pushed or popped a page, so the top is looked up afresh.
    TopView().RebuildView();
}

}  // namespace Kits
