#include "content/scenes/scene_view.h"

#include <algorithm>

#include "platform/camera/camera_brain.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene.h"

namespace Game::Content {
namespace {

constexpr float kFarClipDistance = 600.0f;

// Past the fog's end a surface is nothing but the fog's colour, which is not the sky's colour
// behind it, so a far piece of track would hang in the sky as a pale slab: while the fog is on,
// the camera sees no farther than the fog's end and the sky shows there instead.
class FarClipAtFogEnd final : public platform::Component {
public:
    void LateUpdate() override {
        auto* camera = GetComponent<platform::Camera>();
        if (!camera) return;
        const platform::RenderSettings& settings = platform::RenderSettings::Current();
        const bool fog = settings.fog && settings.fogEndDistance > settings.fogStartDistance;
        camera->farClipPlane = fog ? std::min(kFarClipDistance, settings.fogEndDistance) : kFarClipDistance;
    }
};

}  // namespace

void AddSceneView(platform::Scene& scene) {
    platform::GameObject* cameraObject = scene.FindByName("Main Camera");
    if (!cameraObject) {
        platform::log::Error("the game scene has no 'Main Camera'; nothing will be drawn");
        return;
    }
    auto& camera = cameraObject->AddComponent<platform::Camera>();
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = kFarClipDistance;
    cameraObject->AddComponent<FarClipAtFogEnd>();
    if (auto* brain = cameraObject->GetComponent<platform::CameraBrain>()) {
        platform::Ref<platform::Camera> cameraRef(&camera);
        brain->SetLensListener([cameraRef](const platform::Lens& lens) {
            if (platform::Camera* c = cameraRef.get()) c->fieldOfView = lens.fieldOfView;
        });
    }
    auto& sun = scene.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<platform::DirectionalLight>();
}

}  // namespace Game::Content
