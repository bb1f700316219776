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

#include "platform/scene/scene.h"

namespace Game {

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

// The builder RegisterPlayerBallTemplate registers; content may dress it (presentation)
// and register the result under kPlayerBallTemplateName instead.
platform::GameObject& BuildPlayerBall(platform::Scene& scene, platform::Transform* parent);

}  // namespace Game
