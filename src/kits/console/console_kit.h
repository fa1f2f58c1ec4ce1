#pragma once

#include "kits/console/captured_log.h"
#include "kits/console/command_menu.h"
#include "platform/window_event.h"

namespace Engine {
class DrawList;
}

namespace Kits {

/// The developer console, `State<ConsoleKit>()`: a window over the game with a stack of pages, the
/// command menu at its bottom, and the captured log. While it is open it takes every press, and
/// while it is closed it does no work.
class ConsoleKit {
public:
    enum class Tab { Pages, Log };

    virtual ~ConsoleKit() = default;

    /// Puts a new `Command` into the menu under its `kPath`.
    template <class Command>
    void AddCommand() {
        _menu.Add(Command::kPath, std::make_unique<Command>());
    }

    /// On the page that it last showed, or on the log.
    void Open(Tab tab = Tab::Pages);
    void Close();
    bool IsOpen() const { return _isOpen; }
    Tab ShownTab() const { return _tab; }

    /// Shows a page over the present one. The builder must last until it is popped.
    void PushView(ViewBuilder& builder);
    /// The menu stays.
    void PopView();
    ViewBuilder& TopView() const { return *_views.back(); }
    std::size_t ViewCount() const { return _views.size(); }

    /// Does something that the user asked for on a page, logs its failure, and rebuilds the page.
    void Perform(std::function<void()> action);

    CapturedLog& Logs() { return _logs; }

    /// For the main loop: the wheel and the keyboard. The pointer comes by `Pointer::SetOverlay`.
    virtual void Handle(const Platform::WindowEvent& event) = 0;

    /// For the main loop: answers the input since the last frame, and adds the window to the list.
    virtual void Paint(Engine::DrawList& list) = 0;

private:
    CommandMenu _menu;
    CapturedLog _logs;
    std::vector<ViewBuilder*> _views{&_menu};
    Tab _tab = Tab::Pages;
    bool _isOpen = false;
};

}  // namespace Kits
