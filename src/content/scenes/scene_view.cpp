/*
 * Makes the rig's camera object able to render and adds a sun. The object is found by name, so the
 * rig has to exist first; without it an error is logged and the sun is left out too.
 */
#include "content/scenes/scene_view.h"

#include "platform/camera/camera_brain.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/scene/scene.h"

namespace Game::Content {

void AddSceneView(platform::Scene& scene) {
    platform::GameObject* cameraObject = scene.FindByName("Main Camera");
    if (!cameraObject) {
        platform::log::Error("the game scene has no 'Main Camera'; nothing will be drawn");
        return;
    }
    auto& camera = cameraObject->AddComponent<platform::Camera>();
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 600.0f;
    if (auto* brain = cameraObject->GetComponent<platform::CameraBrain>()) {
        platform::Ref<platform::Camera> cameraRef(&camera);
        // Only the field of view is taken from the lens. The captured Ref lets a call that comes
        // after the camera is gone do nothing.
        brain->SetLensListener([cameraRef](const platform::Lens& lens) {
            if (platform::Camera* c = cameraRef.get()) c->fieldOfView = lens.fieldOfView;
        });
    }
    auto& sun = scene.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<platform::DirectionalLight>();
}

}  // namespace Game::Content
