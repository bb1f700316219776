/*
 * Bundles what one frame needs: FrameRequest and RenderSettings come in through Render, which
 * fills the target and the statistics that the accessors then expose. The caches, painters and
 * passes are plain members, so they live and die with the backend. The painters and passes create
 * GL objects in their constructors and delete them in their destructors, so a GL context must be
 * current both when the backend is built and when it is destroyed.
 */
#pragma once
// The renderer's GPU side (internal): owns the caches, the framebuffers and the passes,
// and draws one frame of a scene.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/frame_target.h"
#include "platform/render/gl/window_copy_pass.h"
#include "platform/render/gl/label_pass.h"
#include "platform/render/gl/mesh_cache.h"
#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/particle_pass.h"
#include "platform/render/gl/shape_painter.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/text_painter.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/render_stats.h"
#include "platform/ui/ui_draw_list.h"

namespace platform {
class Camera;
class MeshRenderer;
class ParticleEmitter;
class Scene;
class TextLabel;
struct RenderSettings;
}  // namespace platform

namespace platform::gl {

// Sizes start at 1 rather than 0 so that ratios between them stay finite; a view 1440 pixels high
// and 720 screen units high has two pixels per unit.
struct FrameRequest {
    const Scene* scene = nullptr;
    glm::ivec2 framePixels{1};   // the game's view
    glm::vec2 screenSize{1.0f};  // the view in window coordinates
    glm::ivec2 windowPixels{1};  // the whole window
    glm::ivec2 viewOffsetPixels{0};
    glm::vec3 barColor{0.0f};    // the window outside the view
    const ui::DrawList* ui = nullptr;
};

class RenderBackend {
public:
    explicit RenderBackend(int msaaSamples);
    void Render(const FrameRequest& request, const RenderSettings& settings);
    const FrameTarget& target() const { return _target; }
    const RenderStats& stats() const { return _stats; }
    bool hasFrame() const { return _frames > 0; }

private:
    FrameView MakeView(const Camera& camera, const FrameRequest& request,
                       const RenderSettings& settings) const;
    void CollectVisible(const Scene* scene);
    void ClearBackground(const Camera* camera, const RenderSettings& settings);
    void DrawSky(const Camera& camera, const FrameView& view, const RenderSettings& settings);

    int _msaaSamples;
    // Declaration order matters here: UiPass keeps references to the fonts, textures and both
    // painters, so these stand before it, are built first and are destroyed after it.
    FontLibrary _fonts;
    MeshCache _meshes;
    TextureCache _textures;
    FrameTarget _target;
    SkyPass _sky;
    MeshPass _meshPass;
    ParticlePass _particles;
    ShapePainter _shapes;
    TextPainter _text;
    LabelPass _labels;
    UiPass _ui;
    WindowCopyPass _windowCopy;
    RenderStats _stats;
    // Plain pointers: clearing or destroying these vectors frees none of the objects.
    std::vector<MeshRenderer*> _renderers;
    std::vector<ParticleEmitter*> _emitters;
    std::vector<TextLabel*> _labelList;
    uint64_t _frames = 0;
};

}  // namespace platform::gl
