#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window_event.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// There is no display, or it cannot run OpenGL ES 3. The message is one line for the user.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    static constexpr PixelSize kDefaultSize{540, 960};

    std::string title;
    std::optional<PixelSize> size;  ///< none: the default, shrunk to fit a smaller screen
    bool isOffscreen = false;       ///< draws without a display, for tests and tools
};

/// The one resizable window, with an OpenGL ES 3 context that is current on the thread that made
/// it for as long as it lives.
class Window {
public:
    /// Throws `DisplayError`. The window is invisible only when the options or the variable
    /// SDL_VIDEODRIVER ask for that.
    explicit Window(const WindowOptions& options);
    ~Window();

    PixelSize Size() const;

    /// Of the screen that it is on; 0 when unknown.
    float DotsPerInch() const;

    /// True until the system says otherwise, since a bare display never hands out focus.
    bool HasFocus() const { return _hasFocus; }

    /// What has happened since the last call, oldest first. When nothing has, sleeps until
    /// something does or the time is up.
    std::vector<WindowEvent> TakeEvents(double waitSeconds = 0);

    /// Shows what has been drawn.
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateWindowChange(const SDL_Event& event);
    std::optional<WindowEvent> TranslateTouch(const SDL_Event& event);
    std::optional<WindowEvent> ChangeFocus(bool hasFocus);
    Vec2 MouseToPixels(int x, int y) const;

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<std::int64_t> _finger;  ///< the one that is the pointer, while it is down
    bool _hasFocus = true;
};

}  // namespace Platform
