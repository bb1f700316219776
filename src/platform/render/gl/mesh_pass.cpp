/*
 * Turns mesh renderers into sorted draw lists and issues one GL draw per sub-mesh. DrawOpaque
 * culls by bounding sphere, splits the rest by material alpha and draws the opaque list at once.
 * DrawBlended draws the other list, so it must follow DrawOpaque in the same frame, while the
 * renderer and material pointers in the lists are still valid. Both set the frame-wide uniforms
 * first and leave the per-object ones to DrawSubMesh, which takes its buffers from the mesh cache.
 */
#include "platform/render/gl/mesh_pass.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace platform::gl {

namespace {

// vUv is tiled and shifted for the texture, while vFaceUv keeps the raw coordinates so that edge
// shading follows the face's own 0 to 1 range whatever the tiling.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vFaceUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vFaceUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// ApplyFog and uCameraPosition are not declared in this body, so the constructor puts kFogGlsl in
// front of it. uLightDirection points away from the light, hence the negation. Edge shading fades
// out over 0.14 of the face: at 0.07 from an edge inside is 0.5, so a uEdgeShade of 0.4 multiplies
// the colour by 0.8. Emission is added after that, so edges do not darken it, but fog still does
// its part.
const char* const kMeshFragmentBody = R"(
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSpecular;
uniform int uUnlit;
uniform float uEdgeShade;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRim;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec2 vFaceUv;
out vec4 outColor;
void main() {
    vec4 albedo = uColor * texture(uTexture, vUv);
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        vec3 normal = normalize(vNormal);
        vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
        float diffuse = max(dot(normal, -uLightDirection), 0.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
        color = albedo.rgb * (ambient + uLightColor * diffuse);
        float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), 3.0);
        color += uRim * rim;
        if (uSpecular > 0.0) {
            vec3 halfway = normalize(toCamera - uLightDirection);
            color += uLightColor * (uSpecular * pow(max(dot(normal, halfway), 0.0), 40.0));
        }
    }
    if (uEdgeShade > 0.0) {
        vec2 toEdge = min(vFaceUv, vec2(1.0) - vFaceUv);
        float inside = smoothstep(0.0, 0.14, min(toEdge.x, toEdge.y));
        color *= 1.0 - uEdgeShade * (1.0 - inside);
    }
    color += uEmission;
    outColor = vec4(ApplyFog(color, vWorldPosition), albedo.a);
}
)";

// Frustum planes (inward normals) of a view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // GLM stores columns, so the transpose makes t[i] row i of the matrix. The clip test -w <= x
    // then reads as dot(t[3] + t[0], point) >= 0, and the other five planes follow the same
    // pattern.
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                    t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals the plane equation yields a world-space distance, which SphereVisible can
    // compare with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a distance of -1.5 is
// kept and -2.5 is culled. A sphere just outside a frustum corner may still pass, which costs a
// draw but loses nothing visible.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
}

// Static, because draw items keep the material's address until DrawBlended has run.
const Material& DefaultMaterial() {
    static const Material material;
    return material;
}

}  // namespace

MeshPass::MeshPass(MeshCache& meshes, TextureCache& textures) : _meshes(meshes), _textures(textures) {
    _program.Build("mesh", kMeshVertex, std::string(kFogGlsl) + kMeshFragmentBody);
    _at.model = _program.Location("uModel");
    _at.normalMatrix = _program.Location("uNormalMatrix");
    _at.viewProjection = _program.Location("uViewProjection");
    _at.uvTransform = _program.Location("uUvTransform");
    _at.color = _program.Location("uColor");
    _at.emission = _program.Location("uEmission");
    _at.specular = _program.Location("uSpecular");
    _at.unlit = _program.Location("uUnlit");
    _at.edgeShade = _program.Location("uEdgeShade");
    _at.texture = _program.Location("uTexture");
    _at.lightDirection = _program.Location("uLightDirection");
    _at.lightColor = _program.Location("uLightColor");
    _at.ambientSky = _program.Location("uAmbientSky");
    _at.ambientGround = _program.Location("uAmbientGround");
    _at.rim = _program.Location("uRim");
    // These are only starting capacities; the lists can grow, and clearing them each frame keeps
    // their storage.
    _opaque.reserve(512);
    _blended.reserve(128);
}

// The program must be in use before the glUniform calls, which write to the current program.
// Sampler value 0 matches the GL_TEXTURE0 unit that both draw methods activate.
void MeshPass::SetFrameUniforms(const FrameView& view) {
    _program.Use();
    glUniformMatrix4fv(_at.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(_at.lightDirection, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(_at.lightColor, 1, glm::value_ptr(view.lightColor));
    glUniform3fv(_at.ambientSky, 1, glm::value_ptr(view.ambientSky));
    glUniform3fv(_at.ambientGround, 1, glm::value_ptr(view.ambientGround));
    glUniform3fv(_at.rim, 1, glm::value_ptr(view.rim));
    glUniform1i(_at.texture, 0);
    SetFogUniforms(_program.id(), view, true);
}

void MeshPass::DrawOpaque(const FrameView& view, std::span<MeshRenderer* const> renderers,
                          RenderStats& stats) {
    const auto planes = FrustumPlanes(view.viewProjection);
    _opaque.clear();
    _blended.clear();
    for (const MeshRenderer* renderer : renderers) {
        const MeshRef& mesh = renderer->mesh();
        if (!mesh || mesh->indices.empty()) continue;
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh->boundsCenter(), 1.0f));
        // The longest axis scales the radius, so the sphere still encloses an unevenly scaled
        // mesh: scale (1, 3, 2) turns radius 0.5 into 1.5.
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        const float radius = mesh->boundsRadius() * scale;
        // A mesh never marked changed has no bounds yet: always drawn.
        if (mesh->boundsRadius() > 0.0f && !SphereVisible(planes, centre, radius)) {
            ++stats.meshesCulled;
            continue;
        }
        const float distance = glm::distance(centre, view.cameraPosition);
        for (size_t subMesh = 0; subMesh < mesh->subMeshes.size(); ++subMesh) {
            if (mesh->subMeshes[subMesh].indexCount == 0) continue;
            const Material* material = renderer->MaterialForSubMesh(subMesh);
            if (!material) material = &DefaultMaterial();
            // Only the material colour's alpha picks the list; the texture's alpha has no say. The
            // margin below 1 keeps values such as 0.9995 opaque.
            auto& list = material->color.a < 0.999f ? _blended : _opaque;
            list.push_back(DrawItem{renderer, subMesh, material, model, distance, radius});
        }
    }
    // Nearest surface first; among those the camera stands in (the road, the ground),
    // smaller ones first.
    std::sort(_opaque.begin(), _opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // Distance 10 with radius 2 gives 8. Distance 5 with radius 50 is clamped to 0, and such
        // ties at 0 are settled by radius.
        const float nearA = std::max(a.distance - a.radius, 0.0f);
        const float nearB = std::max(b.distance - b.radius, 0.0f);
        return nearA != nearB ? nearA < nearB : a.radius < b.radius;
    });

    SetFrameUniforms(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : _opaque)
        DrawSubMesh(*item.renderer, item.subMesh, *item.material, item.model, stats);
    // A mirrored last item leaves GL_CCW set, so the clockwise setting is put back.
    glFrontFace(GL_CW);
    glBindVertexArray(0);
}

void MeshPass::DrawBlended(const FrameView& view, RenderStats& stats) {
    if (_blended.empty()) return;
    // Blending depends on order, so the farthest centre goes first. Sub-meshes of one renderer
    // share a distance, and std::sort promises no order among equals.
    std::sort(_blended.begin(), _blended.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    SetFrameUniforms(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones, but writing no depth keeps them from
    // hiding what is drawn after them.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : _blended)
        DrawSubMesh(*item.renderer, item.subMesh, *item.material, item.model, stats);
    // Depth writes must come back on, since glClear obeys this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glBindVertexArray(0);
}

void MeshPass::DrawSubMesh(const MeshRenderer& renderer, size_t subMesh, const Material& material,
                           const glm::mat4& model, RenderStats& stats) {
    // Get may upload, which ends by unbinding the vertex array, so it has to come before the bind
    // below.
    const GpuMesh& gpu = _meshes.Get(renderer.mesh());
    const SubMesh& range = renderer.mesh()->subMeshes[subMesh];
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // multiplies a normal's x by 0.5. The shader restores unit length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    // The view mirrors Z (see Camera::ViewMatrix), so front faces wind clockwise on screen;
    // a mirrored model flips that once more.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
    glUniformMatrix4fv(_at.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(_at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(_at.uvTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform4fv(_at.color, 1, glm::value_ptr(material.color));
    glUniform3fv(_at.emission, 1, glm::value_ptr(material.emission));
    glUniform1f(_at.specular, std::max(material.specular, 0.0f));
    glUniform1i(_at.unlit, material.unlit ? 1 : 0);
    glUniform1f(_at.edgeShade, std::clamp(material.edgeShade, 0.0f, 1.0f));
    glBindTexture(GL_TEXTURE_2D, _textures.Image(material.texture));
    glBindVertexArray(gpu.vertexArray);
    // The last argument is a byte offset into the index buffer held by the vertex array:
    // firstIndex 36 becomes 144.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    // Goes up once per sub-mesh, whereas meshesCulled goes up once per renderer, so the two do not
    // add up to the renderer count.
    ++stats.meshesDrawn;
}

}  // namespace platform::gl
