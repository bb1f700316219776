#pragma once
// Lit meshes (internal to the renderer): opaque sub-meshes front to back (so hidden
// surfaces are rejected by depth before shading), then, after the sky, the blended ones
// back to front. Lambert light, hemisphere ambient, a soft rim, a highlight, darkened face
// edges (Material::edgeShade) and fog.

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/frame_view.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/mesh_cache.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/render_stats.h"

namespace platform {
class MeshRenderer;
struct Material;
}  // namespace platform

namespace platform::gl {

class MeshPass {
public:
    MeshPass(MeshCache& meshes, TextureCache& textures);
    // Sorts the visible sub-meshes and draws the opaque ones.
    void DrawOpaque(const FrameView& view, std::span<MeshRenderer* const> renderers, RenderStats& stats);
    // Draws the blended sub-meshes found by the last DrawOpaque.
    void DrawBlended(const FrameView& view, RenderStats& stats);

private:
    struct DrawItem {
        const MeshRenderer* renderer;
        size_t subMesh;
        const Material* material;
        glm::mat4 model;
        float distance;  // from the camera to the bounds' centre
        float radius;    // of the bounds, world units
    };
    void SetFrameUniforms(const FrameView& view);
    void DrawSubMesh(const MeshRenderer& renderer, size_t subMesh, const Material& material,
                     const glm::mat4& model, RenderStats& stats);

    MeshCache& _meshes;
    TextureCache& _textures;
    Program _program;
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _blended;
    struct {
        int model, normalMatrix, viewProjection, uvTransform, color, emission, specular, unlit, edgeShade, texture;
        int lightDirection, lightColor, ambientSky, ambientGround, rim;
    } _at{};
};

}  // namespace platform::gl
