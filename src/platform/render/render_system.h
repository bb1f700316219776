#pragma once
// RenderSystem: draws the current scene into the window once a frame (OnRender).
//
// A frame: the sky gradient (or the main camera's background colour), every active
// MeshRenderer lit by the scene's DirectionalLight (or the RenderSettings default light)
// with hemisphere ambient, a soft rim and distance fog; then blended sub-meshes back to
// front, particles, world-space labels; then the UI draw list; then the full-screen fade
// of RenderSettings. Without a main camera only the UI and the fade are drawn, over the
// fog colour. The frame stays in the renderer's own framebuffer until the next frame, so
// SaveScreenshot always writes the last complete frame; it is copied to the window at the
// end of OnRender, and the host loop shows it with Window::Present().
//
// The frame is the window's game view (Window::screenView): the scene, the UI and the fade
// are drawn at the view's size, and the window around it shows plain bars (kBarColor).
//
// Only windowed runs create a RenderSystem; every render component works as plain data
// without one. The window (and its GL context) must outlive the system. Main thread only.
// Construction throws std::runtime_error when the GPU programs cannot be built.

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/render_stats.h"
#include "platform/render/texture_library.h"
#include "platform/runtime/system.h"
#include "platform/ui/ui_draw_list.h"

namespace platform {

class Window;

struct RenderSystemOptions {
    static constexpr int kAutomatic = -1;
    // Multisampling of the 3D scene (0 or 1: none; clamped to what the driver offers).
    // Automatic: 4 on a GPU, none on a software renderer, where it costs about as much as
    // the rest of the frame (screenshot runs may still ask for 4).
    int msaaSamples = kAutomatic;
};

struct ScreenshotResult {
    bool ok = false;
    std::string error;  // why it failed
    explicit operator bool() const { return ok; }
};

namespace gl {
class RenderBackend;
}

class RenderSystem final : public System {
public:
    explicit RenderSystem(Window& window, const RenderSystemOptions& options = {});
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system of the current runtime; null in headless runs.
    static RenderSystem* Current();

    // The interface drawn over the scene each frame, owned by the UI module and filled
    // before OnRender; null draws no interface.
    void SetUiDrawList(const ui::DrawList* drawList) { _uiDrawList = drawList; }

    void OnRender() override;
    // Draws the current scene now and copies it to the window (what OnRender does).
    void RenderFrame();

    static constexpr glm::vec3 kBarColor{0.05f, 0.06f, 0.09f};

    // Writes the last drawn frame, as the window shows it, as a PNG (creating missing folders). Fails, with the
    // reason, before the first frame or when the file cannot be written.
    ScreenshotResult SaveScreenshot(const std::filesystem::path& file) const;
    // The last drawn frame as the window shows it (bars included), RGBA, top row first, in
    // framebuffer pixels; false before the first frame.
    bool CaptureFrame(TextureImage& image) const;

    // Blocks until the GPU has finished every frame submitted so far (timing, benchmarks).
    void WaitForGpu() const;

    const RenderStats& lastFrameStats() const;
    // Framebuffer pixels of the last frame (the game's view).
    glm::ivec2 frameSize() const;

private:
    Window& _window;
    const ui::DrawList* _uiDrawList = nullptr;
    std::unique_ptr<gl::RenderBackend> _backend;
    glm::ivec2 _windowPixels{0};     // of the last frame
    glm::ivec2 _viewOffsetPixels{0};
    RenderSystem* _previous = nullptr;
};

}  // namespace platform
