#pragma once

#include "engine/scene/component.h"
#include "engine/scene/method_call.h"

namespace Pelkor::Services::DevTools::Console {

/// The staff gate: shows the ways into the console to staff, and hides them from everyone else.
class ConsoleDisplayer : public Engine::Component {
public:
    void Enable(bool b) const { OnActivateConsoleEvent.Invoke(b); }
    void OnUserLoggedIn(const std::string& userId) const { Enable(IsUserAllowed(userId)); }
    void OpenConsole() const;

    Engine::WiredEvent<bool> OnActivateConsoleEvent;

protected:
    virtual bool IsUserAllowed(const std::string& userId) const;

private:
    void OnCreate() override { OnUserLoggedIn(""); }

    BOOST_DESCRIBE_CLASS(ConsoleDisplayer, (Component),
                         (OnActivateConsoleEvent, Enable, OnUserLoggedIn, OpenConsole), (), ())
};

}  // namespace Pelkor::Services::DevTools::Console
