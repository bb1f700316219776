#include "platform/window/x11_connection_watch.h"

#ifdef __EMSCRIPTEN__

// A browser page has no X server: nothing to watch.
namespace platform {
std::unique_ptr<X11ConnectionWatch> X11ConnectionWatch::Watch(void*) { return nullptr; }
X11ConnectionWatch::~X11ConnectionWatch() = default;
bool X11ConnectionWatch::lost() const { return false; }
bool X11ConnectionWatch::connectionBroken() const { return false; }
void X11ConnectionWatch::Settle() const {}
}  // namespace platform

#else

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/core/log.h"

namespace platform {

namespace {

struct WatchState {
    bool installed = false;  // our handlers are Xlib's
    bool watching = false;   // a watch lives
    Display* display = nullptr;
    ::Window window = 0;
    bool lost = false;
    bool broken = false;
    // A display whose window was lost: its late errors (the window's teardown) are ignored.
    Display* lostDisplay = nullptr;
    XErrorHandler previousError = nullptr;
    XIOErrorHandler previousIoError = nullptr;
};

WatchState& State() {
    static WatchState state;
    return state;
}

int OnXError(Display* display, XErrorEvent* error) {
    WatchState& state = State();
    if (display == state.lostDisplay) return 0;
    if (state.watching && display == state.display && error->resourceid == state.window) {
        state.lost = true;
        state.lostDisplay = display;
        log::Warning("the window was destroyed from outside; closing the game");
        return 0;
    }
    return state.previousError ? state.previousError(display, error) : 0;
}

int OnIoError(Display* display) {
    WatchState& state = State();
    if (display != state.lostDisplay && !(state.watching && display == state.display)) {
        return state.previousIoError ? state.previousIoError(display) : 0;
    }
    if (!state.broken && display == state.display) {
        log::Warning("the connection to the X server broke; closing the game");
        state.broken = true;
    }
    state.lost = true;
    state.lostDisplay = display;
    return 0;
}

// Called by Xlib after OnIoError instead of ending the process; returning lets the game
// close normally (Xlib answers every later request on the display with nothing).
void OnIoErrorExit(Display* /*display*/, void* /*data*/) {}

}  // namespace

std::unique_ptr<X11ConnectionWatch> X11ConnectionWatch::Watch(void* sdlWindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    WatchState& state = State();
    if (state.watching) return nullptr;
    if (!state.installed) {
        state.previousError = XSetErrorHandler(OnXError);
        state.previousIoError = XSetIOErrorHandler(OnIoError);
        state.installed = true;
    }
    state.watching = true;
    state.display = info.info.x11.display;
    state.window = info.info.x11.window;
    state.lost = false;
    state.broken = false;
    XSetIOErrorExitHandler(state.display, OnIoErrorExit, nullptr);
    return std::unique_ptr<X11ConnectionWatch>(new X11ConnectionWatch());
}

X11ConnectionWatch::~X11ConnectionWatch() {
    WatchState& state = State();
    state.watching = false;
    // After a loss, errors of the display's last requests may still arrive while SDL shuts
    // the video down: our handlers stay and ignore them.
    if (state.lostDisplay) return;
    XSetErrorHandler(state.previousError);
    XSetIOErrorHandler(state.previousIoError);
    state.installed = false;
}

bool X11ConnectionWatch::lost() const { return State().lost; }

bool X11ConnectionWatch::connectionBroken() const { return State().broken; }

void X11ConnectionWatch::Settle() const {
    const WatchState& state = State();
    if (state.display && !state.broken) XSync(state.display, False);
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
