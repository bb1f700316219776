#pragma once
// The player's ball template "PlayerBall" (platform::Templates), created under the level's
// PlayerHolder:
//
//   PlayerBall                  the template root, at the holder's origin
//     Ball                      the ball; the swerve controller moves it sideways (local x)
//                               Rigidbody (kinematic on the ground), trigger sphere, solid
//                               sphere (physic mode only), BallLocomotion, BallScaleHandler,
//                               BallManager, PlayerPhysicHandler, the player's
//                               HorizontalSwerveInputController, PlayerManager
//       Model                   raised by the bump hop
//         Sphere                the visual (a sphere of radius 1), scaled and spun
//       LabelAnchor             placed above the ball by its scale; hidden on death
//         NumberLabel           the number level (TextLabel)
//       ShieldField             the shield bubble, shown at the bonus stage when bought
//     CameraTarget              the camera's look-at point, with its own swerve controller
//
// RegisterPlayerBallTemplate registers it once per process (later calls do nothing).

#include <glm/glm.hpp>

#include "platform/render/text_label.h"
#include "platform/scene/scene.h"

namespace Game {

class BallLocomotion;
class BallScaleHandler;
class HorizontalSwerveInputController;
class PlayerPhysicHandler;

inline constexpr const char* kPlayerBallTemplateName = "PlayerBall";

// Authored values of the template.
struct PlayerBallTemplateValues {
    static constexpr int kStartNumberLevel = 3;
    static constexpr float kPlayerXBound = 3.35f;  // half width of the side range, world units
    static constexpr float kCameraTargetXBound = 1.25f;
    static constexpr float kTiltDegrees = 30.0f;
    static constexpr float kShieldScale = 2.6f;  // bubble diameter at scale amount 1
};

void RegisterPlayerBallTemplate();

// The rolling ball that the player's template and the racers' template share: the "Ball"
// object under `root` with its body, trigger and solid spheres, Model/Sphere visual,
// LabelAnchor/NumberLabel, BallLocomotion, BallScaleHandler, BallManager, PlayerPhysicHandler
// and the swerve controller that moves it sideways. Each template adds its own manager.
struct RollingBallLook {
    glm::vec4 color{0.2f, 0.55f, 1.0f, 1.0f};
    float xBound = PlayerBallTemplateValues::kPlayerXBound;
    bool steeredByAI = false;
};
struct RollingBallParts {
    platform::GameObject* ball = nullptr;
    platform::GameObject* visual = nullptr;
    platform::TextLabel* label = nullptr;
    BallLocomotion* locomotion = nullptr;
    BallScaleHandler* scale = nullptr;
    PlayerPhysicHandler* physics = nullptr;
    HorizontalSwerveInputController* controller = nullptr;
};
RollingBallParts BuildRollingBall(platform::Scene& scene, platform::Transform& root, const RollingBallLook& look);

// The builder RegisterPlayerBallTemplate registers; content may dress it (presentation)
// and register the result under kPlayerBallTemplateName instead.
platform::GameObject& BuildPlayerBall(platform::Scene& scene, platform::Transform* parent);

}  // namespace Game
