/*
 * Builds the camera object tree and holds the authored placement of each camera state. One order
 * runs through all of it: placements, animator states, rig children and CameraStateHelper numbers
 * share the same index, so a state's number finds its camera. The returned manager is only
 * assembled here; its Initialize still has to run to find these parts and start the state machine.
 */
#include "presentation/camera/camera_rig.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/state_driven_camera.h"
#include "platform/camera/virtual_camera.h"
#include "presentation/camera/ai_controller.h"
#include "presentation/camera/camera_state_machine_asset.h"

namespace Game {

std::array<CameraStatePlacement, kCameraStateCount> CameraRigSettings::DefaultCameraPlacements() {
    using P = CameraStatePlacement;
    // Entries are matched to states by position alone, so keep them in enum order. A row that
    // omits the fourth value keeps the struct's follow damping of 0.15 s; Preparing sets 0.06 s.
    // Positive z lies ahead of the target, so Finish at z = 6 looks back at it.
    return {
        P{{0.0f, 7.4f, -12.5f}, {0.0f, 1.0f, 8.05f}, 60.0f, 0.06f},  // Preparing: close behind the ball
        P{{0.0f, 6.5f, -11.5f}, {0.0f, 0.5f, 3.0f}, 55.0f},  // Start
        P{{0.0f, 8.5f, -13.5f}, {0.0f, 0.0f, 7.0f}, 60.0f},  // Game: above and behind, looking ahead
        P{{0.0f, 9.0f, -14.5f}, {0.0f, 0.0f, 8.0f}, 60.0f},  // BeforeBonus
        P{{0.0f, 10.0f, -16.0f}, {0.0f, 0.0f, 10.0f}, 62.0f},  // Bonus: higher, the walls ahead
        P{{3.0f, 3.0f, 6.0f}, {0.0f, 0.5f, 0.0f}, 50.0f},    // Finish: in front, to the side
        P{{0.0f, 1.2f, 4.0f}, {0.0f, 0.6f, 0.0f}, 40.0f},    // Special1: the store, facing the ball
        P{{0.0f, 5.0f, -10.0f}, {0.0f, 0.0f, 6.0f}, 65.0f},  // Special2: the bonus path
        P{{-4.0f, 4.0f, -6.0f}, {0.0f, 0.0f, 2.0f}, 55.0f},  // Special3
    };
}

CameraManager& CreateCameraRig(platform::Scene& scene, const CameraRigSettings& settings) {
    auto& managerObject = scene.CreateGameObject("CameraManager");
    // The partner first: the controller looks for it when it is created.
    auto& manager = managerObject.AddComponent<CameraManager>();
    auto& animator = managerObject.AddComponent<platform::Animator>();
    // Filled in number order, so stateNames[i] names state i for both the animator and the cameras
    // below.
    std::vector<std::string> stateNames;
    for (CameraStateHelper state : kAllCameraStates) {
        stateNames.emplace_back(CameraStateName(state));
        animator.AddState({.name = stateNames.back()});
    }
    managerObject.AddComponent<TavloCore::AIController>(CameraStateMachineAsset());

    // Parented to the manager because Initialize searches under its own object before the rest of
    // the scene.
    auto& rigObject = scene.CreateGameObject("StateDrivenCamera", &managerObject.transform());
    auto& rig = rigObject.AddComponent<platform::StateDrivenCamera>();
    rig.defaultBlend = settings.defaultBlend;
    rig.SetAnimatedTarget(&animator);
    rig.MapStatesToChildren(stateNames);
    // Creation order matters: GetCameraByState uses the state number as the child index.
    for (int i = 0; i < kCameraStateCount; ++i) {
        const CameraStatePlacement& placement = settings.placements[i];
        auto& cameraObject = scene.CreateGameObject("CM " + stateNames[i], &rigObject.transform());
        auto& camera = cameraObject.AddComponent<platform::VirtualCamera>();
        camera.followOffset = placement.followOffset;
        camera.followOffsetSpace = platform::FollowOffsetSpace::TargetHeading;
        camera.lookAtOffset = placement.lookAtOffset;
        camera.lookAtOffsetSpace = platform::FollowOffsetSpace::TargetHeading;
        camera.lens.fieldOfView = placement.fieldOfView;
        camera.followDampingSeconds = placement.followDampingSeconds;
        camera.lookAtDampingSeconds = placement.lookAtDampingSeconds;
    }

    auto& mainCamera = scene.CreateGameObject("Main Camera");
    mainCamera.SetTag("MainCamera");
    // Initialize takes the scene's first CameraBrain as the main camera.
    auto& brain = mainCamera.AddComponent<platform::CameraBrain>();
    brain.SetOutputSize(settings.screenWidthPixels, settings.screenHeightPixels);
    return manager;
}

}  // namespace Game
