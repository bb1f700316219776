/*
 * Runs one drag from pointer sample to sideways offset and tilt. Samples come from touch events,
 * from the polled pointer, or from direct calls by a racer's AI, and the first two pass the
 * loading-screen, disabled-input and UI checks before they reach the touch flags. Those flags
 * decide whether MoveWithInputTransform ends the touch or hands the sample to PerformTouch, which
 * steps the stored position, clamps it and writes it to the target. The tilt is shared by a
 * per-sample blend towards the drag and a tween back to zero, and starting the blend kills the
 * tween.
 */
#include "input/horizontal_swerve_input_controller.h"

#include <utility>

#include "input/road_transition_source.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tween_system.h"
#include "shell/state/game_state_handler.h"
#include "shell/state/loading_state_handler.h"

namespace Game {

namespace {

// A function-local static is built on first call, so a query installed during static
// initialization still finds a constructed object. All controllers share the one query.
std::function<bool()>& RaceLevelQuery() {
    static std::function<bool()> query;
    return query;
}

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Normalized linear blend along the shorter arc.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    // q and -q are the same rotation, and a negative dot product means the blend would go the long
    // way round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

// Start reads the query once per controller, so installing another later does not change
// controllers that have already started.
void HorizontalSwerveInputController::SetRaceLevelQuery(std::function<bool()> isRaceLevel) {
    RaceLevelQuery() = std::move(isRaceLevel);
}

void HorizontalSwerveInputController::SetTargetTransform(platform::Transform* target) {
    _target.Reset(target ? &target->gameObject() : nullptr);
}

platform::Transform* HorizontalSwerveInputController::TargetTransform() const {
    platform::GameObject* target = _target.get();
    return target ? &target->transform() : &transform();
}

void HorizontalSwerveInputController::SetParentTransform(platform::Transform* parent) {
    _parent.Reset(parent ? &parent->gameObject() : nullptr);
}

platform::Transform* HorizontalSwerveInputController::ParentTransform() const {
    if (platform::GameObject* parent = _parent.get()) return &parent->transform();
    platform::Transform* target = TargetTransform();
    return target->parent() ? target->parent() : target;
}

// The interface pointer alone cannot tell when its object dies, so a handler that is also a scene
// Object is tracked through a Ref. Any other handler must outlive this controller or be replaced
// here first.
void HorizontalSwerveInputController::SetPhysicHandler(IPhysicModeSource* handler) {
    _physicHandler = handler;
    auto* object = dynamic_cast<platform::Object*>(handler);
    _physicHandlerIsObject = object != nullptr;
    _physicHandlerLife.Reset(object);
}

IPhysicModeSource* HorizontalSwerveInputController::PhysicHandler() const {
    // A handler that was never an Object has an empty Ref too; the flag keeps it from being taken
    // for a destroyed one.
    if (_physicHandlerIsObject && !_physicHandlerLife) return nullptr;
    return _physicHandler;
}

// Falls back to the default because drag code can be called directly before Start has filled
// swerveSettings.
const HorizontalSwerveSettings& HorizontalSwerveInputController::Settings() const {
    return swerveSettings ? *swerveSettings : *HorizontalSwerveSettings::Default();
}

glm::vec3 HorizontalSwerveInputController::CurrentPos() const {
    return TargetTransform()->localPosition();
}

float HorizontalSwerveInputController::MinDistanceToMove() const {
    return Settings().MinDistanceToMove();
}

float HorizontalSwerveInputController::MinSwerveDelta() const {
    return Settings().MinSwerveDelta();
}

// ---- lifecycle -------------------------------------------------------------------------

void HorizontalSwerveInputController::Start() {
    if (!swerveSettings) swerveSettings = HorizontalSwerveSettings::Default();
    const auto& isRaceLevel = RaceLevelQuery();
    _isRaceLevel = isRaceLevel ? isRaceLevel() : false;
    // An angle of 0 would make the tilt goal the zero rotation, so rotateObject would show
    // nothing.
    if (rotateObject && rotateAngle == 0.0f) rotateAngle = kDefaultRotateAngle;
    _started = true;
    Subscribe();
}

// An enable that comes before Start subscribes nothing; Start does it once the settings and race
// flag are ready.
void HorizontalSwerveInputController::OnEnable() {
    if (_started) Subscribe();
}

void HorizontalSwerveInputController::OnDisable() {
    Unsubscribe();
    // The tween is run by TweenSystem, not by this component's updates, so it has to be stopped
    // here.
    _rotateTween.Kill();
}

// Each source is guarded separately, so a repeated call adds no duplicates and a source absent at
// Start gets another try at the next enable. _usingTouchInput is never cleared, so once touch has
// connected the mouse fallback stays off for good.
void HorizontalSwerveInputController::Subscribe() {
    if (!isAI && _touchSubscription.Connect(*this)) _usingTouchInput = true;
    if (!_gameStateSubscription.active()) {
        if (GameStateHandler* handler = GameStateHandler::Instance()) {
            _gameStateSubscription = handler->OnGameStateChanged.SubscribeScoped(
                [this](GameState state) { HandleGameStateChanged(state); });
        }
    }
    // The two road subscriptions are made and dropped together, so testing the first covers both.
    if (!_roadStartedSubscription.active()) {
        platform::Scene* scene = platform::Scene::Current();
        if (IRoadTransitionSource* road = scene ? IRoadTransitionSource::FindFirst(*scene) : nullptr) {
            _roadStartedSubscription =
                road->OnRoadTransitionStarted.SubscribeScoped([this] { HandleRoadTransitionStarted(); });
            _roadEndedSubscription = road->OnRoadTransitionEnded.SubscribeScoped(
                [this](glm::vec3 position) { HandleRoadTransitionEnded(position); });
        }
    }
}

void HorizontalSwerveInputController::Unsubscribe() {
    _touchSubscription.Reset();
    _gameStateSubscription.Reset();
    _roadStartedSubscription.Reset();
    _roadEndedSubscription.Reset();
}

void HorizontalSwerveInputController::Update() {
    ApplyMouseFallback(false);
}

void HorizontalSwerveInputController::FixedUpdate() {
    ApplyMouseFallback(true);
}

// Update polls the pointer and drives the touch flags for both update types; the fixed step only
// applies movement. With Fixed, a release seen in Update therefore ends the touch at the next
// FixedUpdate.
void HorizontalSwerveInputController::ApplyMouseFallback(bool fixedStep) {
    if (_usingTouchInput || isAI) return;
    const platform::InputSystem* input = platform::InputSystem::Current();
    if (!input) return;
    const platform::PointerState pointer = input->primaryPointer();
    if (fixedStep) {
        if (updateType == SwerveUpdateType::Fixed)
            MoveWithInputTransform(pointer.position, platform::Time::fixedDeltaTime());
        return;
    }
    if (LoadingStateHandler::InLoadingScreen()) return;
    if (CheckDisableInput(pointer.position)) return;
    if (CheckUI(pointer.position)) return;
    if (pointer.releasedThisFrame) CheckEndTouch();
    if (pointer.held) {
        // Performing is checked before starting, so a press takes two frames: the first stores the
        // reference position, the second starts performing and measures its drag from that
        // reference.
        CheckPerformTouch();
        CheckStartTouch(pointer.position);
    }
    if (updateType == SwerveUpdateType::Normal)
        MoveWithInputTransform(pointer.position, platform::Time::deltaTime());
}

// ---- reactions -------------------------------------------------------------------------

void HorizontalSwerveInputController::HandleGameStateChanged(GameState state) {
    // Store, road transitions and SetDisableInput share this one flag, and the last writer wins.
    _disableInput = state == GameState::Store;
    if (state == GameState::Store) EndTouch(false);
}

void HorizontalSwerveInputController::HandleRoadTransitionEnded(const glm::vec3& position) {
    // Sets only where the next drag sample steps from; the target is not moved here. A touch
    // started afterwards reads the target's own position again in CheckStartTouch.
    _currentPos = position;
    _disableInput = false;
}

// ---- touch handlers --------------------------------------------------------------------

void HorizontalSwerveInputController::StartTouch(platform::Object*, const TouchEventArgs& args) {
    if (LoadingStateHandler::InLoadingScreen()) return;
    if (CheckDisableInput(args.Position())) return;
    if (CheckUI(args.Position())) return;
    // A new accepted touch means every finger had lifted: a touch whose end never reached
    // us (its finger lifted while a second one was down) is over.
    if (_touchStarted || _touchPerforming) EndTouch(false);
    // Start comes before perform, the reverse of the mouse path, so the touch is performing at
    // once and the next moving sample can already move the target.
    CheckStartTouch(args.Position());
    CheckPerformTouch();
}

void HorizontalSwerveInputController::PerformingTouch(platform::Object*, const TouchEventArgs& args) {
    if (LoadingStateHandler::InLoadingScreen()) return;
    if (CheckDisableInput(args.Position())) return;
    if (CheckUI(args.Position())) return;
    // Promotes a touch that was only started. After a drop over UI or by disabled input both flags
    // are clear, so this does nothing until a new touch starts.
    CheckPerformTouch();
    MoveWithInputTransform(args.Position(), platform::Time::deltaTime());
}

// The position is not checked against UI, so a finger lifted over a button still ends its touch.
// An end skipped during loading leaves the flags set, and the next StartTouch clears them.
void HorizontalSwerveInputController::EndTouch(platform::Object*, const TouchEventArgs&) {
    if (LoadingStateHandler::InLoadingScreen()) return;
    CheckEndTouch();
    EndTouch(false);
}

// ---- touch flow ------------------------------------------------------------------------

void HorizontalSwerveInputController::CheckStartTouch(glm::vec2 position) {
    if (!_isInitialized || _touchStarted || _touchPerforming) return;
    _cachedOldTouchPos = position;
    // Reads the actual position again, so the drag continues from wherever other code left the
    // target.
    _currentPos = TargetTransform()->localPosition();
    if (!isAI) CheckFirstTouch();
    _touchStarted = true;
}

void HorizontalSwerveInputController::CheckFirstTouch() {
    if (_isRaceLevel || !_isInitialized || _isFirstTouch) return;
    // Set before raising, so a listener that itself starts a touch cannot raise the event twice.
    _isFirstTouch = true;
    OnFirstTouch.Raise();
}

void HorizontalSwerveInputController::CheckPerformTouch() {
    if (!_isInitialized || _touchPerforming || !_touchStarted) return;
    _touchStarted = false;
    _touchPerforming = true;
}

void HorizontalSwerveInputController::CheckEndTouch() {
    if (!_isInitialized) return;
    _touchStarted = false;
    _touchPerforming = false;
    // Left for MoveWithInputTransform, which sees it before the performing flag and finishes
    // through EndTouch.
    _touchEnded = true;
}

bool HorizontalSwerveInputController::CheckUI(glm::vec2 position) {
    const platform::InputSystem* input = platform::InputSystem::Current();
    // Without an input system no position counts as UI.
    if (!input || !input->IsOverUi(position)) return false;
    _cachedCurrentTouchPos = position;
    _cachedOldTouchPos = position;
    _touchEnded = false;
    _touchStarted = false;
    _touchPerforming = false;
    OnEndedTouch.Raise();
    return true;
}

bool HorizontalSwerveInputController::CheckDisableInput(glm::vec2 position) {
    if (!_disableInput) return false;
    // Moving both positions to the dropped sample leaves no stored distance that a later sample
    // could apply at once.
    _cachedCurrentTouchPos = position;
    _cachedOldTouchPos = position;
    EndTouch(false);
    return true;
}

void HorizontalSwerveInputController::MoveWithInputTransform(glm::vec2 position, float timeDelta) {
    if (_disableInput) return;
    if (_touchEnded) {
        EndTouch(false);
    } else if (_touchPerforming) {
        PerformTouch(position, timeDelta);
    }
}

void HorizontalSwerveInputController::EndTouch(bool disableRotation) {
    _touchPerforming = false;
    _touchEnded = false;
    if (!disableRotation) RotateToZeroByYAxis(kTiltBackSeconds);
    _touchStarted = false;
    // Raised last, so listeners find the touch flags already cleared.
    OnEndedTouch.Raise();
}

void HorizontalSwerveInputController::DisableInputMovements(const glm::vec3& currentTouchPos,
                                                            bool disableRotation) {
    _cachedCurrentTouchPos = glm::vec2(currentTouchPos);
    _cachedOldTouchPos = glm::vec2(currentTouchPos);
    EndTouch(disableRotation);
}

// ---- the drag sample -------------------------------------------------------------------

void HorizontalSwerveInputController::PerformTouch(glm::vec2 currentTouchPos, float timeDelta) {
    if (_disableInput) return;
    platform::Transform* target = TargetTransform();
    _cachedCurrentTouchPos = currentTouchPos;
    // The length counts vertical movement too, while the direction comes from x alone: a drag of
    // (3, 4) pixels steps right by 5 pixels' worth.
    const float distance = glm::distance(currentTouchPos, _cachedOldTouchPos);
    // Returning without touching _cachedOldTouchPos is what lets slow drags add up: with a minimum
    // of 4, samples 2 and then 4 pixels from the reference give nothing, then a 4-pixel step.
    if (distance < MinSwerveDelta()) {
        OnHoldingAndNotSwerving.Raise();
        RotateToZeroByYAxis(kTiltBackSeconds);
        _currentPos = target->localPosition();
        return;
    }

    const bool movedRight = currentTouchPos.x > _cachedOldTouchPos.x;
    const bool movedLeft = currentTouchPos.x < _cachedOldTouchPos.x;
    IPhysicModeSource* physicHandler = PhysicHandler();
    if (physicHandler && physicHandler->InPhysicMode()) {
        if (movedRight) {
            OnSwerveRight.Raise(distance);
        } else if (movedLeft) {
            OnSwerveLeft.Raise(distance);
        }
    } else {
        const glm::vec3 previousPos = _currentPos;
        // _currentPos is in the follower's frame, whose x axis is the road's right however
        // the road turns in the world.
        const glm::vec3 step(distance * MinDistanceToMove(), 0.0f, 0.0f);
        // With a bound of 2, x at 1.95 and 0.01 units per pixel, a 10-pixel drag reaches 2.05 and
        // is clamped to 2. The tilt applied first is then eased back, since the target can go no
        // further.
        if (movedRight && _currentPos.x <= RightBound()) {
            RotateTargetTransformAtYAxis(rotateAngle, timeDelta);
            _currentPos += step;
            if (_currentPos.x > RightBound()) {
                _currentPos.x = RightBound();
                RotateToZeroByYAxis(kTiltBackSeconds);
            }
        }
        if (movedLeft && _currentPos.x >= LeftBound()) {
            RotateTargetTransformAtYAxis(-rotateAngle, timeDelta);
            _currentPos -= step;
            if (_currentPos.x < LeftBound()) {
                _currentPos.x = LeftBound();
                RotateToZeroByYAxis(kTiltBackSeconds);
            }
        }
        // At 0.01 units per pixel, 7 pixels (0.07) tilt back and 8 (0.08) keep the tilt. This must
        // precede the zeroing of y and z, or removing a leftover height would count as movement.
        if (glm::distance(previousPos, _currentPos) < kMinimumMovedDistance)
            RotateToZeroByYAxis(kTiltBackSeconds);
        _currentPos.y = 0.0f;
        _currentPos.z = 0.0f;
        target->SetLocalPosition(glm::vec3(_currentPos.x, 0.0f, 0.0f));
    }
    // Consumes the sample in physic mode as well, so drag already reported there is not applied to
    // the position when that mode ends.
    _cachedOldTouchPos = _cachedCurrentTouchPos;
}

// ---- tilt ------------------------------------------------------------------------------

void HorizontalSwerveInputController::RotateTargetTransformAtYAxis(float angle, float timeDelta) {
    if (!rotateObject) return;
    // A running tween back to zero would otherwise fight the blend over the same rotation.
    _rotateTween.Kill();
    platform::Transform* target = TargetTransform();
    const glm::quat goal = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
    // Covers a share of the remaining angle per sample: 0.02 s gives 0.1, so from 0 towards 30
    // degrees the first sample turns about 3.
    target->SetLocalRotation(Nlerp(target->localRotation(), goal, timeDelta * 5.0f));
}

void HorizontalSwerveInputController::RotateToZeroByYAxis(float duration) {
    // Short samples call this repeatedly while the finger holds still; restarting an active tween
    // each time would keep it from finishing.
    if (!rotateObject || _rotateTween.IsActive()) return;
    _rotateTween.Kill();
    platform::Transform* target = TargetTransform();
    if (platform::TweenSystem* tweens = platform::TweenSystem::Current()) {
        _rotateTween = tweens->Rotate(*target, kNoRotation, duration, platform::Space::Local);
    } else {
        target->SetLocalRotation(kNoRotation);
    }
}

}  // namespace Game
