#pragma once
// The game scene's camera set-up, built in one call:
//
//   "CameraManager"            CameraManager, Animator (one empty state per camera state,
//   |                          named like it), AIController running the camera graph
//   +- "StateDrivenCamera"     the rig, animated by that animator, blending with defaultBlend
//      +- "CM Preparing" ...   one VirtualCamera per camera state, in number order
//   "Main Camera"              tag "MainCamera", CameraBrain (the real camera's pose and lens)
//
// The placements are the authored look of each state: offsets in the followed target's
// heading (forward along the track), so set the rig's follow and look-at target to the
// ball (CameraManager::SetAllFollowTarget / SetAllLookAtTarget). Needs a CameraSystem in
// the runtime for anything to move.

#include <array>

#include <glm/glm.hpp>

#include "platform/camera/camera_blend.h"
#include "platform/scene/scene.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_state_helper.h"

namespace Game {

struct CameraStatePlacement {
    glm::vec3 followOffset{0.0f, 6.0f, -9.0f};  // from the target, in its heading
    glm::vec3 lookAtOffset{0.0f};               // from the target, in its heading (ahead on the track)
    float fieldOfView = 60.0f;
    float followDampingSeconds = 0.15f;
    float lookAtDampingSeconds = 0.05f;
};

struct CameraRigSettings {
    std::array<CameraStatePlacement, kCameraStateCount> placements = DefaultCameraPlacements();
    platform::CameraBlendDefinition defaultBlend{platform::CameraBlendStyle::EaseInOut, 1.0f};
    int screenWidthPixels = 540;
    int screenHeightPixels = 960;

    static std::array<CameraStatePlacement, kCameraStateCount> DefaultCameraPlacements();
};

// Builds the tree above (as root objects) and returns the manager. Build it inside the
// scene's build (or a Scene::BuildScope) together with the other managers.
CameraManager& CreateCameraRig(platform::Scene& scene, const CameraRigSettings& settings = {});

}  // namespace Game
