#include "platform/render/render_system.h"

#include "platform/render/gl/gl_api.h"
#include <stb_image_write.h>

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
    _window.MakeCurrent();
    const int samples = options.msaaSamples == RenderSystemOptions::kAutomatic
                            ? (window.softwareRenderer() ? 0 : 4)
                            : options.msaaSamples;
    _backend = std::make_unique<gl::RenderBackend>(samples);
    g_current = this;
}

RenderSystem::~RenderSystem() {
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
    request.framePixels = glm::max(_window.drawableSize(), glm::ivec2(1));
    request.windowPixels = request.framePixels;
    request.screenSize = glm::max(glm::vec2(_window.size()), glm::vec2(1.0f));
    request.ui = _uiDrawList;
    _backend->Render(request, RenderSettings::Current());
}

bool RenderSystem::CaptureFrame(TextureImage& image) const {
    if (!_backend->hasFrame()) return false;
    const glm::ivec2 size = _backend->target().size();
    if (!_backend->target().Read(image.rgba)) return false;
    image.width = size.x;
    image.height = size.y;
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
    if (error) {
        result.error = "cannot create the folder " + file.parent_path().string() + ": " + error.message();
        return result;
    }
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
