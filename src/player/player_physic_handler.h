#pragma once
// PlayerPhysicHandler: takes a ball off the track rail for an episode (a jump off a ramp, a
// drop off a ledge, a ride on rails) and puts it back.
//
// On the ground the track follower carries the ball's parent and the swerve controller sets
// the ball's side offset; the body is kinematic with its trigger sphere on. During an episode
// (physic mode) the follower stops, the body is free with its solid sphere on and falls with
// this handler's own constant `gravity` (the engine's gravity stays off), its forward velocity
// is held at the locomotion's speed along the track direction sampled under the ball, and
// drags become a sideways velocity (MinDistanceToMove x pixels x 35 units/s) instead of an
// offset. Landing (or the rails' exit) moves the follower to the ball's place, keeps the
// jump's height as the follower's height offset (0 after a drop), clamps the side offset to
// the player controller's bounds and hands control back to the swerve controllers.
//
// Jump take-off speed (a body of mass 1): sqrt(2 gravity jumpForce) for a ramp with a force,
// else sqrt(2 gravity (offsetHeight + 5)) when the current height is ignored, else
// sqrt(2 gravity (offsetHeight - currentHeight + 5)); a negative height term counts as 0.
// A jump lands only after 0.5 s of flight, falling, at or below the track + offsetHeight; a
// drop lands falling at or below the track.
//
// Per frame while in physic mode (Update): the rail step, the jump step, the fall step (each
// when its flag is set), then the poses are aligned (again in LateUpdate): the camera target
// moves to the ball, the ball faces the track direction flattened onto the ground.

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "input/horizontal_swerve_input_controller.h"
#include "input/horizontal_swerve_settings.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "player/character_physic_handler.h"
#include "player/ball_feedback.h"
#include "player/interface_ref.h"
#include "player/physic_flags_owner.h"
#include "player/player_physic_interaction_type.h"

namespace Game {

class BallLocomotion;

class PlayerPhysicHandler : public CharacterPhysicHandler {
public:
    static constexpr float kLeftRightSpeedMult = 35.0f;
    static constexpr float kJumpTimeLimit = 0.5f;          // seconds of flight before a landing counts
    static constexpr float kApexAboveTargetHeight = 5.0f;  // world units
    static constexpr float kTiltBackSeconds = 0.1f;
    // A free ball that has not moved by kStuckDistance (world units) from one frame to the
    // next for kStuckSeconds of game time is wedged (between rails, against a ledge, above
    // its landing height) and would never land or reach the rails' exit: it lands where it
    // is, as the end of any episode does (the follower takes it back at the episode's level).
    static constexpr float kStuckDistance = 0.01f;
    static constexpr float kStuckSeconds = 1.0f;

    // Authored values.
    float gravity = 30.0f;  // units/s^2 while in physic mode
    // The player's ball: the static instance and the jump, fall and landing feedback. A racer's
    // handler (false) is silent and carries no camera target.
    bool isPlayer = false;
    // MinDistanceToMove comes from here, or from the player controller when unset.
    std::shared_ptr<const HorizontalSwerveSettings> horizontalSwerveSettings;
    void SetBody(platform::Rigidbody* body) { _body.Reset(body); }
    platform::Rigidbody* Body() const { return _body.get(); }
    void SetCollisionSphere(platform::SphereCollider* sphere) { _collisionSphere.Reset(sphere); }
    void SetTriggerSphere(platform::SphereCollider* sphere) { _triggerSphere.Reset(sphere); }
    void SetCameraTarget(platform::Transform* target);
    platform::Transform* CameraTarget() const;
    void SetBallLocomotion(BallLocomotion* locomotion);
    void SetPlayerController(HorizontalSwerveInputController* controller) {
        _playerController.Reset(controller);
    }
    void SetCameraTargetController(HorizontalSwerveInputController* controller) {
        _cameraTargetController.Reset(controller);
    }

    // Written by the ball's manager just before it starts an episode.
    float jumpForce = 0.0f;
    float leftHorizontal = 0.0f;  // side range while airborne, world units
    float rightHorizontal = 0.0f;
    bool ignoreCurrentHeight = false;

    // The player's handler (the last initialized one with isPlayer), or null.
    static PlayerPhysicHandler* Instance();

    platform::Transform* FollowerParent() const;
    glm::vec3 VelocityDir() const { return _velocityDir; }
    glm::vec3 LeftRightDir() const { return _leftRightDir; }
    platform::SplinePositioner* SampleFollower() const override { return _sampleFollower.get(); }
    bool CanJump() const { return _canJump; }
    bool CanFall() const { return _canFall; }
    bool EnteredPhysic() const { return _enteredPhysic; }
    float OffsetHeight() const { return _offsetHeight; }
    float CurrentHeight() const { return _currentHeight; }
    float JumpStartHeight() const { return _jumpStartHeight; }
    float TargetJumpHeight() const { return _targetJumpHeight; }
    bool IsInitialized() const { return _isInitialized; }

    // Once: stores the parent and follower, follows the player controller's swerve events and
    // creates the sample positioner ("SampleFollower <ball name>") on the follower's path.
    void Init(platform::Transform* followerParentTransform, platform::SplineFollower* parentFollower);
    void ChangePhysicModeStatus(bool physicEnabled, PlayerPhysicInteractionType interactionType,
                                float targetJumpHeight);
    // Drags during physic mode; `touchDelta` is the drag in pixels.
    void LeftApplyForce(float touchDelta);
    void RightApplyForce(float touchDelta);
    void StopLeftRightMovement();
    // sqrt(2 x gravity x targetHeight): the take-off speed that peaks `targetHeight` higher.
    float SolveJumpSpeed(float targetHeight) const;
    // The ball fell off the track: the body stops dead (kinematic, no gravity, no velocity).
    void FreezeBody();

    platform::Event<bool> OnPhysicModeChanged;
    platform::Event<bool> OnRails;  // part of the contract; never raised

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Step { Rail, Jump, Fall };
    void EnterEpisode(PlayerPhysicInteractionType type, float height);
    void LeaveEpisode(PlayerPhysicInteractionType type);
    void RunStep(Step step, float deltaTime);
    // Lands a ball wedged for kStuckSeconds; answers whether it did.
    bool LandIfStuck(float deltaTime);
    void SampleTrackUnderBall();
    void AlignPoses();
    void SetFlightBounds();
    void SetCollidersForPhysicMode(bool physicMode);
    void ApplySideForce(float touchDelta, bool toRight);
    bool BeyondBounds(bool toRight) const;
    float MinDistanceToMove() const;
    float TakeOffSpeed() const;
    void CopyFlagsToOwner();
    void PlayFeedback(BallFeedbackMoment moment) const;

    platform::Ref<platform::Rigidbody> _body;
    platform::Ref<platform::SphereCollider> _collisionSphere;
    platform::Ref<platform::SphereCollider> _triggerSphere;
    platform::Ref<platform::GameObject> _cameraTarget;
    platform::Ref<BallLocomotion> _ballLocomotion;
    platform::Ref<HorizontalSwerveInputController> _playerController;
    platform::Ref<HorizontalSwerveInputController> _cameraTargetController;
    platform::Ref<platform::GameObject> _followerParent;
    platform::Ref<platform::SplinePositioner> _sampleFollower;
    InterfaceRef<IPhysicFlagsOwner> _owner;

    glm::vec3 _velocityDir{0.0f};
    glm::vec3 _leftRightDir{0.0f};
    bool _isMovingRight = false;
    bool _isMovingLeft = false;
    bool _isInitialized = false;
    bool _enteredPhysic = false;
    bool _canJump = false;
    bool _canFall = false;
    bool _firstCreated = false;
    float _targetJumpHeight = 0.0f;
    float _jumpStartHeight = 0.0f;
    float _offsetHeight = 0.0f;
    float _currentHeight = 0.0f;
    float _jumpTimer = 0.0f;
    // Game time the ball has spent without moving in this episode, and where it was last frame.
    float _stuckSeconds = 0.0f;
    std::optional<glm::vec3> _lastFreePosition;

    platform::ScopedSubscription _swerveLeft;
    platform::ScopedSubscription _swerveRight;
    platform::ScopedSubscription _endedTouch;
    platform::ScopedSubscription _holding;

    static platform::Ref<PlayerPhysicHandler> _instance;
};

}  // namespace Game
