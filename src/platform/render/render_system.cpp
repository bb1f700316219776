/*
 * Gathers the current scene, the UI list, the settings and the window's view into one request per
 * frame, has the GL backend draw it, and can read the result back for a PNG. RenderFrame keeps the
 * window size and view offset it used, and CaptureFrame places the frame and its bars from those,
 * so a resize in between does not disturb a capture. Systems can nest: each remembers the one that
 * was current before it.
 */
#include "platform/render/render_system.h"

#include "platform/render/gl/gl_api.h"
#include <stb_image_write.h>

#include <cstring>
#include <system_error>
#include <vector>

#include "platform/render/gl/render_backend.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace platform {

namespace {
RenderSystem* g_current = nullptr;
}

RenderSystem::RenderSystem(Window& window, const RenderSystemOptions& options)
    : _window(window), _previous(g_current) {
    // The backend needs a current context to create its GPU objects. g_current changes only after
    // that has succeeded, so a throw leaves the earlier system current.
    _window.MakeCurrent();
    const int samples = options.msaaSamples == RenderSystemOptions::kAutomatic
                            ? (window.softwareRenderer() ? 0 : 4)
                            : options.msaaSamples;
    _backend = std::make_unique<gl::RenderBackend>(samples);
    g_current = this;
}

RenderSystem::~RenderSystem() {
    // The backend's GL objects must be deleted while their context is current. Nested systems must
    // be destroyed newest first, so that _previous still points to a living one.
    _window.MakeCurrent();
    _backend.reset();
    if (g_current == this) g_current = _previous;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

void RenderSystem::OnRender() {
    RenderFrame();
}

void RenderSystem::RenderFrame() {
    gl::FrameRequest request;
    request.scene = Scene::Current();
    request.windowPixels = glm::max(_window.drawableSize(), glm::ivec2(1));
    const ScreenView view = _window.screenView();
    // Framebuffer pixels per window unit (above 1 on high-density screens).
    const glm::vec2 density = glm::vec2(request.windowPixels) / glm::max(glm::vec2(_window.size()), glm::vec2(1.0f));
    // With 800x600 window units on 1600x1200 pixels the density is 2, so a 400x600 view at offset
    // (200, 0) becomes 800x1200 pixels at (400, 0). The size is clamped first because the offset's
    // upper limit depends on it; together they keep the frame inside the window, which
    // CaptureFrame's row copies rely on.
    request.framePixels = glm::clamp(glm::ivec2(glm::round(view.size * density)), glm::ivec2(1), request.windowPixels);
    request.viewOffsetPixels =
        glm::clamp(glm::ivec2(glm::round(view.offset * density)), glm::ivec2(0), request.windowPixels - request.framePixels);
    request.screenSize = glm::max(view.size, glm::vec2(1.0f));
    request.barColor = kBarColor;
    request.ui = _uiDrawList;
    _backend->Render(request, RenderSettings::Current());
    _windowPixels = request.windowPixels;
    _viewOffsetPixels = request.viewOffsetPixels;
}

bool RenderSystem::CaptureFrame(TextureImage& image) const {
    if (!_backend->hasFrame()) return false;
    const glm::ivec2 size = _backend->target().size();
    std::vector<uint8_t> frame;
    if (!_backend->target().Read(frame)) return false;
    if (size == _windowPixels) {
        image.rgba = std::move(frame);
    } else {
        // The window as shown: the bars, and the frame at its place (top row first).
        const glm::u8vec4 bar(glm::round(glm::vec4(kBarColor, 1.0f) * 255.0f));
        image.rgba.resize(static_cast<size_t>(_windowPixels.x) * _windowPixels.y * 4);
        for (size_t i = 0; i < image.rgba.size(); i += 4) std::memcpy(&image.rgba[i], &bar[0], 4);
        // The offset counts from the bottom, image rows from the top: in a window 1200 high, a
        // frame 900 high at offset 100 starts at row 200.
        const int top = _windowPixels.y - _viewOffsetPixels.y - size.y;
        const size_t rowBytes = static_cast<size_t>(size.x) * 4;
        for (int y = 0; y < size.y; ++y) {
            std::memcpy(&image.rgba[(static_cast<size_t>(top + y) * _windowPixels.x + _viewOffsetPixels.x) * 4],
                        &frame[static_cast<size_t>(y) * rowBytes], rowBytes);
        }
    }
    image.width = _windowPixels.x;
    image.height = _windowPixels.y;
    return true;
}

ScreenshotResult RenderSystem::SaveScreenshot(const std::filesystem::path& file) const {
    ScreenshotResult result;
    TextureImage image;
    if (!CaptureFrame(image)) {
        result.error = "no frame has been drawn yet";
        return result;
    }
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // The error code decides, because create_directories also returns false when the folder
    // already exists.
    if (error) {
        result.error = "cannot create the folder " + file.parent_path().string() + ": " + error.message();
        return result;
    }
    // The library's lightest compression and one row filter for every row (instead of trying
    // all five on each): several times faster to write, files somewhat larger.
    stbi_write_png_compression_level = 5;
    stbi_write_force_png_filter = 1;
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        result.error = "cannot write the screenshot " + file.string();
        return result;
    }
    result.ok = true;
    return result;
}

void RenderSystem::WaitForGpu() const {
    glFinish();
}

const RenderStats& RenderSystem::lastFrameStats() const {
    return _backend->stats();
}

glm::ivec2 RenderSystem::frameSize() const {
    return _backend->target().size();
}

}  // namespace platform
