/*
 * Moves a ball between two ways of being carried: by the spline follower, or as a free rigidbody
 * whose velocity is written here. ChangePhysicModeStatus is the switch between them; it sets
 * inPhysicMode and inRails, then EnterEpisode or LeaveEpisode brings the body, spheres, follower
 * and side bounds into line. In between, Update runs the steps whose flags are set, and a landing
 * found there goes back through the same switch. Swerve events subscribed in Init feed
 * _leftRightDir, which RunStep adds to the track velocity. Init has to come first, because Update
 * does nothing until it has run.
 */
#include "player/player_physic_handler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/ball_feedback.h"
#include "player/ball_locomotion.h"

namespace Game {

platform::Ref<PlayerPhysicHandler> PlayerPhysicHandler::_instance;

namespace {

// `value` within [low, high]; `low` wins when the bounds are crossed.
float ClampBetween(float value, float low, float high) {
    return std::max(low, std::min(high, value));
}

// The result is not normalized: it gets shorter as the vector gets steeper, and is zero for a
// vertical one.
glm::vec3 Flattened(const glm::vec3& v) {
    return glm::vec3(v.x, 0.0f, v.z);
}

}  // namespace

PlayerPhysicHandler* PlayerPhysicHandler::Instance() {
    return _instance.get();
}

void PlayerPhysicHandler::SetCameraTarget(platform::Transform* target) {
    _cameraTarget.Reset(target ? &target->gameObject() : nullptr);
}

platform::Transform* PlayerPhysicHandler::CameraTarget() const {
    return _cameraTarget ? &_cameraTarget->transform() : nullptr;
}

void PlayerPhysicHandler::SetBallLocomotion(BallLocomotion* locomotion) {
    _ballLocomotion.Reset(locomotion);
}

platform::Transform* PlayerPhysicHandler::FollowerParent() const {
    return _followerParent ? &_followerParent->transform() : nullptr;
}

float PlayerPhysicHandler::MinDistanceToMove() const {
    if (horizontalSwerveSettings) return horizontalSwerveSettings->MinDistanceToMove();
    if (auto* controller = _playerController.get()) return controller->MinDistanceToMove();
    return 0.0f;
}

// With gravity 30, a height of 5 gives sqrt(300), about 17.3 units/s. The clamp keeps a negative
// height from reaching the square root, which would return NaN and spread into the body's
// velocity.
float PlayerPhysicHandler::SolveJumpSpeed(float targetHeight) const {
    return std::sqrt(2.0f * gravity * std::max(0.0f, targetHeight));
}

// SetPlayerController has to be called before this, because the swerve events are subscribed only
// if the controller is already there, and a second call returns at once.
void PlayerPhysicHandler::Init(platform::Transform* followerParentTransform,
                               platform::SplineFollower* parentFollower) {
    if (_isInitialized) return;
    if (isPlayer) _instance.Reset(this);
    _followerParent.Reset(followerParentTransform ? &followerParentTransform->gameObject() : nullptr);
    SetFollower(parentFollower);
    _owner.Reset(GetComponent<IPhysicFlagsOwner>());
    if (auto* controller = _playerController.get()) {
        _swerveLeft = controller->OnSwerveLeft.SubscribeScoped([this](float d) { LeftApplyForce(d); });
        _swerveRight = controller->OnSwerveRight.SubscribeScoped([this](float d) { RightApplyForce(d); });
        _endedTouch = controller->OnEndedTouch.SubscribeScoped([this] { StopLeftRightMovement(); });
        _holding = controller->OnHoldingAndNotSwerving.SubscribeScoped([this] { StopLeftRightMovement(); });
    }
    platform::GameObject& sampleObject =
        gameObject().scene().CreateGameObject("SampleFollower " + gameObject().name());
    auto& positioner = sampleObject.AddComponent<platform::SplinePositioner>();
    positioner.SetSpline(parentFollower ? parentFollower->spline() : nullptr);
    positioner.Rebuild();
    _sampleFollower.Reset(&positioner);
    _isInitialized = true;
}

void PlayerPhysicHandler::PlayFeedback(BallFeedbackMoment moment) const {
    if (isPlayer) BallFeedback::Play(moment);
}

void PlayerPhysicHandler::CopyFlagsToOwner() {
    if (IPhysicFlagsOwner* owner = _owner.get()) owner->SetPhysicFlags(inPhysicMode, inRails);
}

// The flags are stored and copied to the owner before either branch runs, so the owner is up to
// date when OnPhysicModeChanged is raised at the end of the branch. LeaveEpisode also reads the
// inRails set here: leaving with Rail still counts as a rail exit, while leaving with Empty does
// not.
void PlayerPhysicHandler::ChangePhysicModeStatus(bool physicEnabled,
                                                 PlayerPhysicInteractionType interactionType,
                                                 float targetJumpHeight) {
    inPhysicMode = physicEnabled;
    inRails = interactionType == PlayerPhysicInteractionType::Rail;
    CopyFlagsToOwner();
    if (physicEnabled) {
        EnterEpisode(interactionType, targetJumpHeight);
    } else {
        LeaveEpisode(interactionType);
    }
}

void PlayerPhysicHandler::SetCollidersForPhysicMode(bool physicMode) {
    if (auto* solid = _collisionSphere.get()) solid->SetEnabled(physicMode);
    if (auto* trigger = _triggerSphere.get()) trigger->SetEnabled(!physicMode);
}

void PlayerPhysicHandler::EnterEpisode(PlayerPhysicInteractionType type, float height) {
    // A second request before the episode's first step is the same episode.
    if (_enteredPhysic) return;
    // Stays true until the first SampleTrackUnderBall of the episode, which uses it to restart the
    // sampling from the follower's pose.
    _enteredPhysic = true;
    _stuckSeconds = 0.0f;
    _lastFreePosition.reset();
    if (auto* follower = Follower()) follower->SetFollow(false);
    SetCollidersForPhysicMode(true);
    platform::Rigidbody* body = _body.get();
    if (body) {
        body->SetIsKinematic(false);
        // RunStep subtracts this handler's gravity by hand, so engine gravity on top would pull
        // the ball down twice.
        body->SetUseGravity(false);
    }
    switch (type) {
        case PlayerPhysicInteractionType::Fall:
            PlayFeedback(BallFeedbackMoment::Fall);
            _canFall = true;
            _offsetHeight = height;
            break;
        case PlayerPhysicInteractionType::Jump: {
            PlayFeedback(BallFeedbackMoment::Jump);
            _jumpTimer = 0.0f;
            _canJump = true;
            _offsetHeight = height;
            _jumpStartHeight = transform().position().y;
            _targetJumpHeight = _jumpStartHeight + height;
            SetFlightBounds();
            if (body) {
                // Vertical speed left from before is cleared so that the impulse alone sets the
                // take-off speed; the sideways and forward parts are kept.
                glm::vec3 velocity = body->velocity();
                velocity.y = 0.0f;
                body->SetVelocity(velocity);
                body->AddForce(glm::vec3(0.0f, TakeOffSpeed(), 0.0f), platform::ForceMode::Impulse);
            }
            break;
        }
        // Needs no flag of its own, since Update runs the rail step from inRails, which
        // ChangePhysicModeStatus has already set.
        case PlayerPhysicInteractionType::Rail:
            break;
        case PlayerPhysicInteractionType::Empty:
            _canFall = false;
            _canJump = false;
            break;
    }
    OnPhysicModeChanged.Raise(true);
}

// The three cases are tried in order, and jumpForce is used as a height, not as a force. With
// gravity 30, an offset height of 3 and a current height of 1, the last case solves for 3 - 1 + 5
// = 7 and gives sqrt(420), about 20.5; ignoring the current height solves for 8 and gives about
// 21.9.
float PlayerPhysicHandler::TakeOffSpeed() const {
    if (jumpForce != 0.0f) return SolveJumpSpeed(jumpForce);
    if (ignoreCurrentHeight) return SolveJumpSpeed(_offsetHeight + kApexAboveTargetHeight);
    return SolveJumpSpeed(_offsetHeight - _currentHeight + kApexAboveTargetHeight);
}

// An override is switched on only where the flight range differs from the controller's own
// symmetric range. With XBound 4, a leftHorizontal of -4 leaves the left bound alone, while -6
// turns the override on.
void PlayerPhysicHandler::SetFlightBounds() {
    HorizontalSwerveInputController* controller = _playerController.get();
    if (!controller) return;
    controller->leftBoundOverride = leftHorizontal;
    controller->changeLeftBound = leftHorizontal != -controller->XBound();
    controller->rightBoundOverride = rightHorizontal;
    controller->changeRightBound = rightHorizontal != controller->XBound();
}

void PlayerPhysicHandler::LeaveEpisode(PlayerPhysicInteractionType type) {
    _enteredPhysic = false;
    HorizontalSwerveInputController* controller = _playerController.get();
    SetFlightBounds();
    // After a jump or a rail exit the flight bounds stay in force on the new level; otherwise the
    // controller's own bounds return. This must be tested before inRails and _canJump are cleared
    // further down.
    if (controller && !_canJump && !inRails) {
        controller->changeLeftBound = false;
        controller->changeRightBound = false;
    }
    inRails = false;

    if (controller) controller->RotateToZeroByYAxis(kTiltBackSeconds);
    if (platform::Rigidbody* body = _body.get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    SetCollidersForPhysicMode(false);

    platform::Transform& ball = transform();
    platform::Transform* cameraTarget = CameraTarget();
    // World positions are saved before the follower is moved, because moving it carries the ball's
    // parent along and would shift the ball with it.
    const glm::vec3 ballWorld = ball.position();
    const glm::vec3 cameraWorld = cameraTarget ? cameraTarget->position() : glm::vec3(0.0f);

    platform::SplineFollower* follower = Follower();
    if (_canJump) {
        // The ball now runs on the level it landed on.
        if (follower) follower->SetMotionOffset(glm::vec2(0.0f, _offsetHeight));
        _canJump = false;
    }
    // The height of this episode becomes the base for the next jump: after landing at 3, a jump to
    // 5 that does not ignore the current height is solved for 5 - 3 + 5 = 7.
    _currentHeight = _offsetHeight;
    if (_canFall) {
        if (follower) follower->SetMotionOffset(glm::vec2(0.0f));
        _canFall = false;
    }

    if (follower && follower->spline()) {
        // Puts the follower at the point of the path found by projecting the ball's saved
        // position, so the run resumes where the ball came down and not where the follower
        // stopped.
        follower->SetPercent(follower->spline()->path().Project(ballWorld).fraction);
    }
    // Restoring the world position under the moved parent makes the local x read next the ball's
    // side offset from the track at the landing place.
    ball.SetPosition(ballWorld);
    float sideOffset = ball.localPosition().x;
    if (controller) sideOffset = ClampBetween(sideOffset, controller->LeftBound(), controller->RightBound());
    // Height and forward distance are dropped because the follower now supplies both. The side
    // offset is clamped first: with bounds of -4 and 4, a landing at 5.2 is pulled in to 4.
    ball.SetLocalPosition(glm::vec3(sideOffset, 0.0f, 0.0f));
    // The controller is given the same offset, so that its stored position agrees with where the
    // ball now is.
    if (controller) controller->SetCurrentPos(glm::vec3(sideOffset, 0.0f, 0.0f));

    if (cameraTarget) {
        // The camera target goes through the same steps as the ball, but is clamped to the bounds
        // of its own controller.
        cameraTarget->SetPosition(cameraWorld);
        float cameraOffset = cameraTarget->localPosition().x;
        HorizontalSwerveInputController* cameraController = _cameraTargetController.get();
        if (cameraController) {
            cameraOffset =
                ClampBetween(cameraOffset, cameraController->LeftBound(), cameraController->RightBound());
        }
        cameraTarget->SetLocalPosition(glm::vec3(cameraOffset, 0.0f, 0.0f));
        if (cameraController) cameraController->SetCurrentPos(glm::vec3(cameraOffset, 0.0f, 0.0f));
    }

    // The follower starts again only once the ball and camera target have their new local
    // positions.
    if (follower) follower->SetFollow(true);
    if (type == PlayerPhysicInteractionType::Empty) {
        _canJump = false;
        _canFall = false;
    }
    OnPhysicModeChanged.Raise(false);
}

void PlayerPhysicHandler::Update() {
    if (!_isInitialized || !inPhysicMode) return;
    const float deltaTime = platform::Time::deltaTime();
    // inPhysicMode is tested again before each step because a landing inside RunStep ends the
    // episode in the middle of this method.
    if (inPhysicMode && inRails) RunStep(Step::Rail, deltaTime);
    if (inPhysicMode && _canJump) RunStep(Step::Jump, deltaTime);
    if (inPhysicMode && _canFall) RunStep(Step::Fall, deltaTime);
    if (inPhysicMode && LandIfStuck(deltaTime)) return;
    if (inPhysicMode) AlignPoses();
}

// The limit is per frame, so at 50 frames a second a ball slower than about 0.5 units/s counts as
// still. One frame of larger movement sets the timer back to zero, and the first frame of an
// episode has no earlier position, so it cannot count as still.
bool PlayerPhysicHandler::LandIfStuck(float deltaTime) {
    const glm::vec3 position = transform().position();
    const bool still = _lastFreePosition && glm::distance(position, *_lastFreePosition) < kStuckDistance;
    _lastFreePosition = position;
    _stuckSeconds = still ? _stuckSeconds + deltaTime : 0.0f;
    if (_stuckSeconds < kStuckSeconds) return false;
    PlayFeedback(BallFeedbackMoment::Landing);
    ChangePhysicModeStatus(false, PlayerPhysicInteractionType::Empty, 0.0f);
    return true;
}

void PlayerPhysicHandler::LateUpdate() {
    if (_isInitialized && inPhysicMode) AlignPoses();
}

// The first call of an episode copies the follower's pose, as the ball has only just left it.
// Later calls project the ball's position onto the path, handing over the previous percent, so the
// sample travels along the track with the ball.
void PlayerPhysicHandler::SampleTrackUnderBall() {
    platform::SplinePositioner* sample = _sampleFollower.get();
    platform::SplineFollower* follower = Follower();
    if (!sample || !follower) return;
    if (_enteredPhysic) {
        sample->SetSpline(follower->spline());
        sample->SetApplyRotation(true);
        _enteredPhysic = false;
        _firstCreated = true;
    }
    if (_firstCreated) {
        const platform::Transform& followed = follower->transform();
        sample->transform().SetPositionAndRotation(followed.position(), followed.rotation());
        _firstCreated = false;
    } else if (platform::SplineComputer* spline = sample->spline()) {
        sample->SetPercent(spline->path().Project(transform().position(), sample->percent()).fraction);
    }
}

void PlayerPhysicHandler::RunStep(Step step, float deltaTime) {
    SampleTrackUnderBall();
    platform::SplinePositioner* sample = _sampleFollower.get();
    platform::Rigidbody* body = _body.get();
    // Without a sample or a body the step neither steers nor checks for a landing.
    if (!sample || !body) return;

    const BallLocomotion* locomotion = _ballLocomotion.get();
    const float speed = locomotion ? locomotion->MoveSpeed() : 0.0f;
    const float sign = locomotion && locomotion->SignedMoveValue() < 0.0f ? -1.0f : 1.0f;
    const glm::vec3 forward = sample->transform().forward();
    const glm::vec3 velocity = body->velocity();
    // The slope is left out of the forward motion and the vector is not stretched to make up for
    // it: at speed 10, a track direction of (0, 0.6, 0.8) gives 8 units/s over the ground. The
    // vertical part stays the body's own, so that gravity can build up in it.
    _velocityDir = glm::vec3(forward.x * speed * sign, velocity.y, forward.z * speed * sign);
    _leftRightDir.y = 0.0f;
    const float verticalVelocity = velocity.y;

    const float ballHeight = transform().position().y;
    const float trackHeight = sample->transform().position().y;
    bool landed = false;
    if (step == Step::Jump) {
        _jumpTimer += deltaTime;
        // With the track at height 2 and an offset height of 3, the ball lands at 5 or lower. The
        // test for downward speed keeps it from landing while it still rises through that level,
        // and the timer rules out a landing just after take-off.
        landed = verticalVelocity < 0.0f && ballHeight <= trackHeight + _offsetHeight &&
                 _jumpTimer >= kJumpTimeLimit;
    } else if (step == Step::Fall) {
        landed = verticalVelocity < 0.0f && ballHeight <= trackHeight;
    }
    if (landed) {
        PlayFeedback(BallFeedbackMoment::Landing);
        ChangePhysicModeStatus(false, PlayerPhysicInteractionType::Empty, 0.0f);
        // LeaveEpisode has already stopped the body and made it kinematic, so the velocity below
        // must not be written.
        return;
    }
    // Gravity is applied as a change of speed per step: 30 x 0.02 s takes 0.6 units/s off the
    // vertical speed.
    body->SetVelocity(glm::vec3(_leftRightDir.x + _velocityDir.x, verticalVelocity - gravity * deltaTime,
                                _leftRightDir.z + _velocityDir.z));
}

void PlayerPhysicHandler::AlignPoses() {
    platform::Transform& ball = transform();
    if (platform::Transform* cameraTarget = CameraTarget()) cameraTarget->SetPosition(ball.position());
    platform::SplinePositioner* sample = _sampleFollower.get();
    if (!sample) return;
    const glm::vec3 flat = Flattened(sample->transform().forward());
    // On a vertical stretch of track the flattened direction is almost zero and normalizing it
    // would give NaN, so the ball keeps its last rotation.
    if (glm::dot(flat, flat) < 1e-8f) return;
    ball.SetRotation(platform::LookRotation(glm::normalize(flat)));
}

void PlayerPhysicHandler::LeftApplyForce(float touchDelta) {
    ApplySideForce(touchDelta, false);
}

void PlayerPhysicHandler::RightApplyForce(float touchDelta) {
    ApplySideForce(touchDelta, true);
}

void PlayerPhysicHandler::StopLeftRightMovement() {
    _isMovingLeft = false;
    _isMovingRight = false;
    _leftRightDir = glm::vec3(0.0f);
}

void PlayerPhysicHandler::ApplySideForce(float touchDelta, bool toRight) {
    // The swerve events stay subscribed on the ground too, where the controller moves the ball
    // itself, so drags outside a rail, jump or fall are ignored here.
    if (!inRails && !_canJump && !_canFall) return;
    bool& opposite = toRight ? _isMovingLeft : _isMovingRight;
    if (opposite) {
        _leftRightDir = glm::vec3(0.0f);
        opposite = false;
    }
    (toRight ? _isMovingRight : _isMovingLeft) = true;

    glm::vec3 forward(0.0f, 0.0f, 1.0f);
    if (platform::SplinePositioner* sample = _sampleFollower.get()) {
        forward = sample->transform().forward();
    } else if (platform::Transform* parent = FollowerParent()) {
        forward = parent->forward();
    }
    // Turning the x axis by the track's rotation gives its right-hand direction. The forward comes
    // from the sample if there is one, then from the follower's parent, then from world z.
    const glm::vec3 right = platform::LookRotation(glm::normalize(forward)) * glm::vec3(1.0f, 0.0f, 0.0f);
    // A move distance of 0.01 and a drag of 20 pixels give 0.01 x 20 x 35 = 7 units/s. The value
    // is replaced, not added to, by each event, and lasts until the next event or
    // StopLeftRightMovement.
    _leftRightDir =
        right * (MinDistanceToMove() * touchDelta * kLeftRightSpeedMult * (toRight ? 1.0f : -1.0f));
    // A push that leads further out is dropped whole, while a push back towards the track still
    // works from outside the bounds.
    if (BeyondBounds(toRight)) _leftRightDir = glm::vec3(0.0f);
}

// Whether a push towards `toRight` would carry the ball further out of the controller's
// bounds. The side of the track the ball is on is the sign of its offset along the track's
// right direction; the lateral distance is measured on the ground plane.
bool PlayerPhysicHandler::BeyondBounds(bool toRight) const {
    const platform::SplinePositioner* sample = _sampleFollower.get();
    const HorizontalSwerveInputController* controller = _playerController.get();
    if (!sample || !controller) return false;
    const glm::vec3 ballOnGround = Flattened(transform().position());
    const glm::vec3 trackOnGround = Flattened(sample->transform().position());
    const glm::vec3 forwardOnGround = Flattened(sample->transform().forward());
    // Up crossed with forward points right: forward along +z gives +x. The length does not matter,
    // as only the sign of the dot product is used.
    const glm::vec3 rightOnGround = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forwardOnGround);
    const float along = glm::dot(ballOnGround - trackOnGround, rightOnGround);
    const float side = along > 0.0f ? 1.0f : (along < 0.0f ? -1.0f : 0.0f);
    const float lateral = glm::length(ballOnGround - trackOnGround);
    if (toRight) {
        const float bound = controller->RightBound();
        // The second case covers a right bound lying left of the centre line. With a bound of -2,
        // a ball at -1 is already past it and is stopped, while a ball at -3 may still move right.
        return (side > 0.0f && lateral > std::abs(bound)) ||
               (side < 0.0f && bound < 0.0f && lateral < -bound);
    }
    const float bound = controller->LeftBound();
    // Mirror of the test above: with a left bound of 2, a ball at 1 may not go further left, but
    // one at 3 may.
    return (side < 0.0f && lateral > std::abs(bound)) || (side > 0.0f && bound > 0.0f && lateral < bound);
}

// Only the body changes here; the episode flags, the spheres and the follower stay as they were.
void PlayerPhysicHandler::FreezeBody() {
    if (platform::Rigidbody* body = _body.get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetVelocity(glm::vec3(0.0f));
    }
}

// Init created the sample object in the scene separately from this one, so it has to be destroyed
// here by hand. The subscriptions hold callbacks that capture this handler, and dropping them
// stops further swerve events from reaching it.
void PlayerPhysicHandler::OnDisable() {
    if (platform::SplinePositioner* sample = _sampleFollower.get())
        sample->gameObject().scene().Destroy(sample->gameObject());
    _sampleFollower.Reset();
    _swerveLeft.Reset();
    _swerveRight.Reset();
    _endedTouch.Reset();
    _holding.Reset();
}

}  // namespace Game
