#include "platform/window/window.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/log.h"
#include "platform/window/window_icon.h"
#include "platform/window/x11_connection_watch.h"

namespace platform {

namespace {

SDL_Window* AsSdl(void* window) {
    return static_cast<SDL_Window*>(window);
}

// Call this straight after the SDL call that failed, because a later SDL call can replace the
// message.
std::string SdlError(const std::string& what) {
    const char* reason = SDL_GetError();
    return what + ": " + (reason && *reason ? reason : "unknown SDL error");
}

// Shrinks a requested size that does not fit the display's usable area, keeping the
// aspect ratio (a 540 x 960 portrait window on a short laptop screen).
glm::ivec2 FitToDisplay(glm::ivec2 requested) {
    SDL_Rect usable;
    // The size is checked against display 0; if its bounds cannot be read, the request stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return requested;
    // The 1.0 in the list stops small windows from growing. 540 x 960 on a usable 1366 x 720 gives
    // min(1, 2.53, 0.75) = 0.75, so 405 x 720. Both requested sides must be positive, which
    // TryOpen checks first.
    const float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(requested.x),
                                  static_cast<float>(usable.h) / static_cast<float>(requested.y)});
    if (scale >= 1.0f) return requested;
    // Rounding down keeps the result inside the usable area; the lower bound of 1 keeps an extreme
    // ratio from giving a side of 0.
    return {std::max(1, static_cast<int>(std::floor(static_cast<float>(requested.x) * scale))),
            std::max(1, static_cast<int>(std::floor(static_cast<float>(requested.y) * scale)))};
}

// Whether a window at `position` with `size` has its centre on one of the displays.
bool CentreOnADisplay(glm::ivec2 position, glm::ivec2 size) {
    const SDL_Point centre{position.x + size.x / 2, position.y + size.y / 2};
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return true;
    }
    return false;
}

void SetIcon(SDL_Window* window) {
    const WindowIcon icon = DrawWindowIcon();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.rgba.data()), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // a window without an icon still plays
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// OpenGL 3.3 core on the desktop; OpenGL ES 3.0 (WebGL 2) in the browser.
void RequestContext() {
    SDL_GL_ResetAttributes();
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer draws into its own framebuffer and copies the result here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

WindowOpenResult Window::TryOpen(const WindowOptions& options) {
    WindowOpenResult result;
    if (options.size.x <= 0 || options.size.y <= 0) {
        result.error = "window size must be positive, got " + std::to_string(options.size.x) + " x " +
                       std::to_string(options.size.y);
        return result;
    }
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        result.error = SdlError("no video device");
        return result;
    }
    RequestContext();

    std::unique_ptr<Window> window(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool realDisplay = driver && std::string_view(driver) != "offscreen";
    const glm::ivec2 size =
        options.fitToDisplay && !options.hidden && realDisplay ? FitToDisplay(options.size) : options.size;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    glm::ivec2 position{static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    if (options.position && realDisplay && CentreOnADisplay(*options.position, size)) position = *options.position;
    window->_window = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y, flags);
    if (!window->_window) {
        result.error = SdlError("cannot create an OpenGL window");
        return result;  // the window's destructor releases the video subsystem
    }
    window->_context = SDL_GL_CreateContext(AsSdl(window->_window));
    if (!window->_context) {
        result.error = SdlError("cannot create an OpenGL 3.3 core context");
        return result;  // the window's destructor releases the window and the subsystem
    }
#ifndef __EMSCRIPTEN__
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        result.error =
            "OpenGL 3.3 core is not available (got version " + std::to_string(epoxy_gl_version()) + ")";
        return result;
    }
#endif
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->_rendererName = renderer ? renderer : "unknown";
    if (options.vsync) {
        window->_vsync = SDL_GL_SetSwapInterval(1) == 0;
        if (!window->_vsync) log::Debug("vsync refused by the driver; presenting without it");
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // The framebuffer starts black, cleared now and sent off at once: a software renderer's
    // raster threads then write its fresh memory while the program goes on starting (the
    // renderer, the scene), instead of in the first frame, where fifteen threads faulting in
    // the same pages waited for each other (5-10 ms of a fresh process's first frame).
#ifndef __EMSCRIPTEN__
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
#endif
    SetIcon(AsSdl(window->_window));
    window->_viewAspect = options.viewAspect;
    window->RefreshSize();
    window->RememberWindowedPlace();
    if (options.fullscreen) window->SetFullscreen(true);
    window->_x11 = X11ConnectionWatch::Watch(window->_window);
    result.window = std::move(window);
    return result;
}

Window::~Window() {
    if (_x11 && _x11->connectionBroken()) {
        // SDL's teardown would wait for the server's answers for ever; the process is closing
        // and the server has already dropped the window and the context with the connection.
        return;
    }
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(AsSdl(_window));
    // A window destroyed from outside fails its own teardown: take those errors now.
    if (_x11) _x11->Settle();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _x11.reset();
}

bool Window::Lost() const {
    return _x11 && _x11->lost();
}

void Window::RequestCloseIfLost() {
    if (!Lost() || _quitRequested) return;
    _quitRequested = true;
    OnQuitRequested.Raise();
}

void Window::PumpEvents() {
    RequestCloseIfLost();
    if (_x11 && _x11->connectionBroken()) return;  // nothing can be read from the server any more
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            _quitRequested = true;
            OnQuitRequested.Raise();
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.windowID == SDL_GetWindowID(AsSdl(_window))) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    const glm::ivec2 previous = _size;
                    RefreshSize();
                    RememberWindowedPlace();
                    if (_size != previous) OnResized.Raise(_size);
                    break;
                }
                case SDL_WINDOWEVENT_MOVED:
                    RememberWindowedPlace();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!_focused) OnFocusChanged.Raise(_focused = true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (_focused) OnFocusChanged.Raise(_focused = false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    _quitRequested = true;
                    OnQuitRequested.Raise();
                    break;
                default:
                    break;
            }
        }
        HandleShortcut(&event);
        OnSdlEvent.Raise(&event);
    }
    RequestCloseIfLost();  // an X error during the polling
}

void Window::HandleShortcut(const void* sdlEvent) {
    const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        OnBackRequested.Raise();
    } else if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        SetFullscreen(!_fullscreen);
    }
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen) return;
    if (SDL_SetWindowFullscreen(AsSdl(_window), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning(SdlError(fullscreen ? "cannot go fullscreen" : "cannot leave fullscreen"));
        return;
    }
    _fullscreen = fullscreen;
    const glm::ivec2 previous = _size;
    RefreshSize();
    if (_size != previous) OnResized.Raise(_size);
}

void Window::RememberWindowedPlace() {
    if (_fullscreen || (SDL_GetWindowFlags(AsSdl(_window)) & SDL_WINDOW_FULLSCREEN) != 0) return;
    SDL_GetWindowPosition(AsSdl(_window), &_windowedPosition.x, &_windowedPosition.y);
    _windowedSize = _size;
}

WindowGeometry Window::geometry() const {
    return {_windowedPosition, _windowedSize, _fullscreen};
}

void Window::Present() {
    if (!Lost()) SDL_GL_SwapWindow(AsSdl(_window));
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(AsSdl(_window), static_cast<SDL_GLContext>(_context));
}

glm::ivec2 Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(AsSdl(_window), &width, &height);
    return {width, height};
}

bool Window::softwareRenderer() const {
    // A substring search, because the driver's string carries more text after the name.
    for (const char* name : {"llvmpipe", "softpipe", "swrast"}) {
        if (_rendererName.find(name) != std::string::npos) return true;
    }
    return false;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(AsSdl(_window), title.c_str());
}

void Window::Resize(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        log::Warning("Window::Resize ignored a size that is not positive");
        return;
    }
    SDL_SetWindowSize(AsSdl(_window), size.x, size.y);
    const glm::ivec2 previous = _size;
    RefreshSize();
    if (_size != previous) OnResized.Raise(_size);
}

void Window::RefreshSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(AsSdl(_window), &width, &height);
    _size = {width, height};
}

}  // namespace platform
