#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/text/strings.h"
#include "support/child_process.h"
#include "support/scoped_variable.h"

/// An X server without a screen or a window manager, on which windows open while this lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "1280x1024")
        : _server({"sh", "-c",
                   "exec Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 2>/dev/null"}) {
        _server.AwaitOutput("\n");
        _display.emplace("DISPLAY", ":" + std::string(Strings::Trim(_server.Output())));
    }

    /// Runs xdotool on the display, and gives what it printed.
    static std::string Do(const std::string& command) {
        std::vector<std::string> arguments = Strings::Split(command, ' ');
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess tool(arguments);
        tool.AwaitExit();
        return tool.Output();
    }

private:
    ChildProcess _server;
    ScopedVariable _driver{"SDL_VIDEODRIVER", std::nullopt};
    std::optional<ScopedVariable> _display;
};
