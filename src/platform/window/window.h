#pragma once
// Window: the program's one SDL window with its OpenGL 3.3 core context.
//
// TryOpen creates the window, the GL context (3.3 core through libepoxy; ES 3.0 in the browser)
// and sets the swap interval.
// It never throws: when there is no video device, no GL 3.3 core context or any other
// failure it returns the reason and leaves SDL's video subsystem as it found it, so the
// program can run headless instead. Works on a desktop display and with
// SDL_VIDEODRIVER=offscreen (EGL, no X server).
//
// Per frame the host loop calls PumpEvents() (before Runtime::Step), then Present() after
// the step has drawn. PumpEvents raises OnSdlEvent for every polled event (the input link
// turns them into touches) and keeps quit, focus and size up to date.
//
// Desktop shortcuts handled here, before the events are passed on: F11 and Alt+Enter switch
// between the window and desktop fullscreen; Escape and a phone's back key raise
// OnBackRequested (keyboard repeats ignored).
//
// A window destroyed from outside, or a broken connection to the X server, is a close
// request too (X11ConnectionWatch): quitRequested() turns true and nothing more is drawn.
//
// Units: size() is in window coordinates (SDL's units for mouse events; the UI and input
// work in these); drawableSize() is in framebuffer pixels (larger on high-density screens).
// Main thread only. The context stays current on the main thread while the window lives.

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/events/event.h"
#include "platform/input/screen_view.h"

namespace platform {

struct WindowOptions {
    std::string title = "Bouncefold";
    glm::ivec2 size{540, 960};  // window coordinates; portrait by default
    bool resizable = true;
    bool vsync = true;    // falls back to no vsync where the driver refuses
    bool hidden = false;  // create without showing it (tests, screenshots)
    // Shrink a shown window that does not fit the display's usable area, keeping the aspect
    // ratio. Never applied to hidden windows or to the offscreen driver (no real display).
    bool fitToDisplay = true;
    // Top-left corner in desktop coordinates; none, or one that puts the window's centre on no
    // display, centres the window instead.
    std::optional<glm::ivec2> position;
    bool fullscreen = false;  // desktop fullscreen from the start
    // The shapes the game's view may take (screen_view.h); none: the whole window.
    ViewAspectRange viewAspect;
};

// The place and size of a window as it stands when it is not fullscreen: what a program
// remembers between runs.
struct WindowGeometry {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool fullscreen = false;
};

class Window;
class X11ConnectionWatch;

struct WindowOpenResult {
    std::unique_ptr<Window> window;  // null when opening failed
    std::string error;               // why it failed; empty on success
    explicit operator bool() const { return window != nullptr; }
};

class Window {
public:
    static WindowOpenResult TryOpen(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Polls every pending event. A close request sets quitRequested() and raises
    // OnQuitRequested; focus and size changes update focused()/size() and raise their
    // events; every event (those included) is then passed on through OnSdlEvent.
    void PumpEvents();
    // Shows the frame drawn into the default framebuffer (swaps buffers).
    void Present();
    void MakeCurrent();

    glm::ivec2 size() const { return _size; }
    glm::ivec2 drawableSize() const;
    // The game's view inside the window as it stands now (window coordinates): what the
    // renderer draws into and what touches are measured in; the rest shows bars.
    ScreenView screenView() const { return FitScreenView(_size, _viewAspect); }
    void SetViewAspect(ViewAspectRange range) { _viewAspect = range; }
    bool focused() const { return _focused; }
    bool quitRequested() const { return _quitRequested; }
    void ClearQuitRequest() { _quitRequested = false; }
    bool vsync() const { return _vsync; }
    // The GL renderer's name, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& rendererName() const { return _rendererName; }
    // True on Mesa's CPU rasterisers (llvmpipe, softpipe, swrast).
    bool softwareRenderer() const;

    void SetTitle(const std::string& title);
    // Desktop fullscreen on or off; fullscreen() follows what the window system applied.
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return _fullscreen; }
    // The window's last place and size out of fullscreen, and whether it is fullscreen now.
    WindowGeometry geometry() const;
    // Asks for a new window size (window coordinates); size() follows once the window
    // system has applied it (at the latest on the next PumpEvents).
    void Resize(glm::ivec2 size);

    // Every polled event, as a `const SDL_Event*` (the header stays free of SDL).
    Event<const void*> OnSdlEvent;
    Event<glm::ivec2> OnResized;  // new size(), window coordinates
    Event<bool> OnFocusChanged;   // true when the window gained focus
    Event<> OnQuitRequested;
    Event<> OnBackRequested;      // Escape or a phone's back key pressed (not repeats)

private:
    Window() = default;
    void RefreshSize();
    void RememberWindowedPlace();
    // Applies the desktop shortcuts (fullscreen, back) of `event`, an SDL_Event.
    void HandleShortcut(const void* event);

    // True once the window or its display is gone (destroyed or disconnected from outside).
    bool Lost() const;
    void RequestCloseIfLost();

    std::unique_ptr<X11ConnectionWatch> _x11;  // null for other video drivers
    void* _window = nullptr;   // SDL_Window*
    void* _context = nullptr;  // SDL_GLContext
    glm::ivec2 _size{0};
    ViewAspectRange _viewAspect;
    std::string _rendererName;
    bool _focused = true;
    bool _quitRequested = false;
    bool _vsync = false;
    bool _fullscreen = false;
    glm::ivec2 _windowedPosition{0};
    glm::ivec2 _windowedSize{0};
};

}  // namespace platform
