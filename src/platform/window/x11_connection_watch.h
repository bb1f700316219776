#pragma once
// X11ConnectionWatch: keeps the X server from ending the program under the window.
//
// Xlib's default handlers end the process (exit code 1) on any X error and on a broken
// connection. A window destroyed from outside (another client, a window manager gone
// wrong) makes every later call on it fail with BadWindow; a killed connection (xkill)
// breaks the display. While a watch lives, both only mark the window lost(): the window
// turns that into a close request, so the game saves and quits as on a normal close.
// X errors about other resources still go to the handler that was there before.
//
// One watch at a time (Xlib's handlers are process-wide; a second Watch while one lives
// returns null); main thread only. For video drivers other than X11 Watch returns null. After
// a loss the handlers stay installed for good and ignore the lost display's late errors (the
// window's own teardown fails the same way).

#include <memory>

namespace platform {

class X11ConnectionWatch {
public:
    // `sdlWindow` is the SDL_Window*.
    static std::unique_ptr<X11ConnectionWatch> Watch(void* sdlWindow);
    ~X11ConnectionWatch();
    X11ConnectionWatch(const X11ConnectionWatch&) = delete;
    X11ConnectionWatch& operator=(const X11ConnectionWatch&) = delete;

    // True once the window or the connection is gone; later X errors are then ignored.
    bool lost() const;
    // True when the connection itself broke (nothing may be sent to the server any more).
    bool connectionBroken() const;
    // Waits for the answers to every request sent so far, so that their errors arrive while
    // the watch's handlers are in place (SDL puts Xlib's own back when its video shuts down).
    // Nothing on a broken connection.
    void Settle() const;

private:
    X11ConnectionWatch() = default;
};

}  // namespace platform
