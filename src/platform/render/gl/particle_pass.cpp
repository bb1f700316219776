/*
 * Gathers the particles and flashes of the given emitters into one instance array and draws them
 * as camera-facing quads with a single call. The constructor records the per-instance layout in
 * the vertex array; Draw refills the array, uploads it and sets the state it needs. The shader
 * outputs premultiplied colour, which lets blended and additive sprites share one blend function
 * and so one draw.
 */
#include "platform/render/gl/particle_pass.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/particle_emitter.h"
#include "platform/scene/game_object.h"

namespace platform::gl {

namespace {

// Must stay above 1.5, where the fragment shader switches to the soft glow falloff.
constexpr float kGlowShape = 2.0f;

// Corners come from gl_VertexID, not from a buffer: 0 to 3 give (-1,-1), (1,-1), (-1,1), (1,1),
// the order a triangle strip needs. The size is a full width, so size 2 reaches 1 unit each way
// from the centre.
const char* const kParticleVertex = R"(
layout(location = 0) in vec4 aPositionSize;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aShapeGlow;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out vec2 vShapeGlow;
out vec3 vWorldPosition;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? -1.0 : 1.0);
    vec3 world = aPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * (0.5 * aPositionSize.w);
    vCorner = corner;
    vColor = aColor;
    vShapeGlow = aShapeGlow;
    vWorldPosition = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A circle is solid up to 0.75 of its radius and then fades out; a square keeps coverage 1
// throughout. The soft glow falls as (1 - d) squared, so halfway out it is 0.25. Glow 1 writes
// alpha 0, which leaves the background undimmed under the added light.
const char* const kParticleFragmentBody = R"(
in vec2 vCorner;
in vec4 vColor;
in vec2 vShapeGlow;
in vec3 vWorldPosition;
out vec4 outColor;
// Premultiplied output: glow 0 is plain alpha blending, glow 1 adds the colour's light.
void main() {
    float coverage = 1.0;
    float d = length(vCorner);
    if (vShapeGlow.x < 0.5) {
        coverage = 1.0 - smoothstep(0.75, 1.0, d);
    } else if (vShapeGlow.x > 1.5) {
        coverage = max(1.0 - d, 0.0);
        coverage *= coverage;
    }
    if (coverage <= 0.0) discard;
    float alpha = vColor.a * coverage;
    outColor = vec4(ApplyFog(vColor.rgb, vWorldPosition) * alpha, alpha * (1.0 - vShapeGlow.y));
}
)";

}  // namespace

ParticlePass::ParticlePass() {
    _program.Build("particles", kParticleVertex, std::string(kFogGlsl) + kParticleFragmentBody);
    _viewProjection = _program.Location("uViewProjection");
    _cameraRight = _program.Location("uCameraRight");
    _cameraUp = _program.Location("uCameraUp");
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_instanceBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, positionSize)));
    // A divisor of 1 advances the attribute once per instance, so all four corners read the same
    // particle.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, shapeGlow)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    _instances.reserve(1024);
}

ParticlePass::~ParticlePass() {
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
}

void ParticlePass::Draw(const FrameView& view, std::span<ParticleEmitter* const> emitters,
                        RenderStats& stats) {
    _instances.clear();
    for (const ParticleEmitter* emitter : emitters) {
        const ParticleEmitterSettings& settings = emitter->settings();
        if (ParticleFlash flash; emitter->CurrentFlash(flash)) {
            // Drawn half its size nearer the camera: the surface it bursts from does not cut it.
            const glm::vec3 toCamera = view.cameraPosition - flash.position;
            const float distance = glm::length(toCamera);
            // The shift is capped at half the distance so the flash cannot pass the camera: size 2
            // moves 1 unit at distance 10, but only 0.5 at distance 1. The guard avoids dividing
            // by a length near zero.
            if (distance > 1e-3f) flash.position += toCamera * (std::min(flash.size * 0.5f, distance * 0.5f) / distance);
            _instances.push_back(Instance{glm::vec4(flash.position, flash.size), flash.color, {kGlowShape, 1.0f}});
        }
        const auto particles = emitter->particles();
        // Comes after the flash, so an emitter with no particles can still show one.
        if (particles.empty()) continue;
        const glm::vec2 shapeGlow(settings.shape == ParticleShape::Square ? 1.0f : 0.0f,
                                  std::clamp(settings.glow, 0.0f, 1.0f));
        const bool local = !settings.worldSpace;
        const glm::mat4 toWorld = local ? emitter->transform().localToWorldMatrix() : glm::mat4(1.0f);
        for (const Particle& p : particles) {
            // Only the position goes through the emitter's transform; the particle's size is used
            // as it is, whatever the emitter's scale.
            const glm::vec3 position = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
            _instances.push_back(Instance{glm::vec4(position, p.size), p.color, shapeGlow});
        }
    }
    // Set before the early return, so an empty frame reports 0. Flashes are counted too.
    stats.particles = static_cast<int>(_instances.size());
    if (_instances.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for
    // the previous frame's draw to finish with it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);

    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(_cameraRight, 1, glm::value_ptr(view.cameraRight));
    glUniform3fv(_cameraUp, 1, glm::value_ptr(view.cameraUp));
    SetFogUniforms(_program.id(), view, true);
    glEnable(GL_DEPTH_TEST);
    // Particles are tested against the scene but write no depth, so overlapping sprites do not cut
    // each other out.
    glDepthMask(GL_FALSE);
    // The mesh pass leaves culling on, and these quads must show whichever way they wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because the shader has already multiplied the colour by alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_instances.size()));
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform::gl
