/*
 * Carries a frame from request to window. Render draws the main camera's view into an offscreen
 * target, resolves it, draws the UI on the resolved image and copies that to the window. MakeView
 * gathers camera, light and fog values once, so the scene passes work from the same FrameView. The
 * pass order matters: opaque surfaces fill the depth buffer, the sky takes what they left, and
 * blended meshes, particles and labels go on top.
 */
#include "platform/render/gl/render_backend.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/text_label.h"
#include "platform/scene/scene.h"

namespace platform::gl {

namespace {
constexpr uint64_t kPurgeEveryFrames = 300;

// Refills the list from the registry, leaving out other scenes and objects awaiting destruction. A
// null scene gives an empty list, as no component's scene has a null address.
template <class T>
void CollectFromScene(const Scene* scene, std::vector<T*>& out) {
    out.clear();
    for (T* component : RenderRegistry<T>::All()) {
        if (&component->gameObject().scene() == scene && !component->gameObject().destroyPending()) {
            out.push_back(component);
        }
    }
}

// Scales to unit length, which the lighting shader relies on: (0, -2, 0) becomes (0, -1, 0). A
// zero, infinite or NaN vector falls back to straight down instead of spreading NaN into the
// shading.
glm::vec3 SafeDirection(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f && std::isfinite(length) ? v / length : glm::vec3(0.0f, -1.0f, 0.0f);
}
}  // namespace

RenderBackend::RenderBackend(int msaaSamples)
    : _msaaSamples(msaaSamples),
      _meshPass(_meshes, _textures),
      _labels(_fonts, _textures, _shapes, _text),
      _ui(_fonts, _textures, _shapes, _text) {
    _renderers.reserve(512);
    _emitters.reserve(64);
    _labelList.reserve(128);
}

FrameView RenderBackend::MakeView(const Camera& camera, const FrameRequest& request,
                                  const RenderSettings& settings) const {
    FrameView view;
    // The height is raised to at least 1 so that a frame of zero height does not divide by zero.
    const float aspect =
        static_cast<float>(request.framePixels.x) / static_cast<float>(std::max(request.framePixels.y, 1));
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix(aspect);
    view.viewProjection = view.projection * view.view;
    const Transform& t = camera.transform();
    view.cameraPosition = t.position();
    view.cameraRight = t.right();
    view.cameraUp = t.up();
    view.cameraForward = t.forward();
    // The clamp keeps the half angle below 90 degrees, where the tangent grows without bound; a
    // field of view of 90 gives 1.
    view.tanHalfFov = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f);
    view.framePixels = request.framePixels;
    view.screenSize = request.screenSize;

    if (const DirectionalLight* light = DirectionalLight::main()) {
        view.lightDirection = SafeDirection(light->direction());
        // A negative intensity counts as 0, so a light cannot subtract colour.
        view.lightColor = light->color * std::max(light->intensity, 0.0f);
    } else {
        view.lightDirection = SafeDirection(settings.defaultLightDirection);
        view.lightColor = settings.defaultLightColor * std::max(settings.defaultLightIntensity, 0.0f);
    }
    view.ambientSky = settings.ambientSkyColor;
    view.ambientGround = settings.ambientGroundColor;
    view.rim = settings.rimColor * std::max(settings.rimStrength, 0.0f);
    // Fog with an empty or reversed range is switched off: start 50 and end 50 gives no fog.
    view.fog = settings.fog && settings.fogEndDistance > settings.fogStartDistance;
    view.fogColor = glm::vec3(settings.fogColor);
    view.fogStart = settings.fogStartDistance;
    view.fogEnd = settings.fogEndDistance;
    return view;
}

void RenderBackend::CollectVisible(const Scene* scene) {
    CollectFromScene(scene, _renderers);
    CollectFromScene(scene, _emitters);
    CollectFromScene(scene, _labelList);
}

void RenderBackend::ClearBackground(const Camera* camera, const RenderSettings& settings) {
    const glm::vec4 background = camera ? camera->backgroundColor : settings.fogColor;
    // glClear is limited by the scissor box and the depth mask, so both are reset first or part of
    // the old frame could remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    SetClearDepth(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderBackend::DrawSky(const Camera& camera, const FrameView& view, const RenderSettings& settings) {
    // Without a sky the cleared background colour stays visible.
    if (camera.clearMode != CameraClearMode::Sky || !settings.skybox) return;
    _sky.Draw(view, glm::vec3(settings.skybox->skyTopColor), glm::vec3(settings.skybox->skyHorizonColor));
    ++_stats.drawCalls;
}

void RenderBackend::Render(const FrameRequest& request, const RenderSettings& settings) {
    _stats = RenderStats{};
    // The font library's count keeps running, so the difference taken after the UI gives this
    // frame's glyphs, from labels and UI together.
    const size_t glyphsBefore = _fonts.rasterisedCount();
    _target.Ensure(request.framePixels, _msaaSamples);
    _target.BindScene();

    const Camera* camera = Camera::main();
    if (camera) {
        const FrameView view = MakeView(*camera, request, settings);
        ClearBackground(camera, settings);
        CollectVisible(request.scene);
        _meshPass.DrawOpaque(view, _renderers, _stats);
        DrawSky(*camera, view, settings);  // only where no surface was drawn
        _meshPass.DrawBlended(view, _stats);
        _particles.Draw(view, _emitters, _stats);
        _labels.Draw(view, _labelList, _stats);
    } else {
        ClearBackground(nullptr, settings);
    }
    _target.ResolveScene();
    _target.BindResolved();
    // Runs after the resolve and outside the camera branch, so the UI appears even when there is
    // no main camera.
    _ui.Draw(request.ui, request.screenSize, request.framePixels, settings.fadeAlpha, settings.fadeColor,
             _stats);
    _windowCopy.Draw(_target.resolvedTexture(), _target.size(), request.windowPixels, request.viewOffsetPixels,
                     request.barColor);
    _stats.glyphsRasterised = static_cast<int>(_fonts.rasterisedCount() - glyphsBefore);
    // Copies of dead meshes may linger for up to 300 frames, about 5 seconds at 60 frames per
    // second, which spares a sweep of the whole cache each frame.
    if (++_frames % kPurgeEveryFrames == 0) _meshes.Purge();
}

}  // namespace platform::gl
