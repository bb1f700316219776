#pragma once
// HorizontalSwerveInputController: turns a horizontal drag into a sideways offset of one
// transform (the ball's side offset, the camera's look-at point, a racer's lane).
//
// Each accepted drag sample moves the target by the drag since the previous accepted
// sample: distance in pixels x MinDistanceToMove world units, along the parent's right
// direction (only the x component is kept), clamped to [LeftBound, RightBound]. Samples
// shorter than MinSwerveDelta pixels move nothing and are not consumed, so a slow drag
// accumulates. While the physics handler reports physic mode the target stays put and the
// drag is reported as OnSwerveLeft / OnSwerveRight(distance in pixels) instead.
// With rotateObject the target tilts about its vertical axis towards the drag direction and
// eases back to zero (0.1 s, a tween of the runtime's TweenSystem; at once without one) when
// the drag stops, is held back or hits a bound.
//
// Inputs: the three touch events of InputManager (subscribed at Start for a non-AI
// controller when an InputManager exists), the primary pointer of the input system
// otherwise (mouse fallback), or, for a racer (isAI), direct calls of CheckStartTouch /
// PerformTouch / EndTouch from its steering AI.
// Touch flow: idle -> started (CheckStartTouch) -> performing (CheckPerformTouch) -> ended
// (CheckEndTouch) -> idle (EndTouch). No touch starts before Init(). Touches over UI,
// touches while DisableInput is set and touches during a loading screen are dropped, each
// dropping path ending the touch. OnFirstTouch is raised at most once, never by an AI
// controller and never in a race level.
//
// Reactions: the game state Store disables input and ends the touch, every other state
// enables it again; a road transition disables input until it ends and then continues from
// the position the road manager hands over.
// Subscriptions are made at Start, dropped when disabled and made again when enabled later.

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "input/horizontal_swerve_settings.h"
#include "input/input_controller.h"
#include "input/physic_mode_source.h"
#include "input/swerve_update_type.h"
#include "input/touch_subscription.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "shell/state/game_state.h"

namespace Game {

class HorizontalSwerveInputController : public platform::Component, public IInputController {
public:
    static constexpr float kDefaultRotateAngle = 30.0f;  // degrees, when rotateObject and rotateAngle is 0
    static constexpr float kTiltBackSeconds = 0.1f;
    static constexpr float kMinimumMovedDistance = 0.075f;  // world units; a smaller step tilts back

    // Authored values.
    bool isAI = false;
    // HorizontalSwerveSettings::Default() when not set (taken at Start; a bad default asset
    // stops with a FatalError naming the file and field).
    std::shared_ptr<const HorizontalSwerveSettings> swerveSettings;
    float xBound = 0.0f;  // half width of the allowed offset, world units
    bool rotateObject = false;
    float rotateAngle = 0.0f;  // degrees
    SwerveUpdateType updateType = SwerveUpdateType::Normal;
    bool changeLeftBound = false;
    float leftBoundOverride = 0.0f;
    bool changeRightBound = false;
    float rightBoundOverride = 0.0f;

    // The moved transform; this component's own transform when none is set.
    void SetTargetTransform(platform::Transform* target);
    platform::Transform* TargetTransform() const;
    // The transform that gives the sideways direction; when none is set, the target's parent,
    // or the target itself when it has no parent.
    void SetParentTransform(platform::Transform* parent);
    // The ball's physics handler (may be null). When it is a scene Object, the controller
    // stops asking it once it has been destroyed.
    void SetPhysicHandler(IPhysicModeSource* handler);

    // How controllers learn at Start whether the current level is a race level; installed
    // by the level code. Without one no level is a race level.
    static void SetRaceLevelQuery(std::function<bool()> isRaceLevel);

    platform::Event<float> OnSwerveRight;  // pixels of drag, physic mode only
    platform::Event<float> OnSwerveLeft;   // pixels of drag, physic mode only
    platform::Event<> OnEndedTouch;
    platform::Event<> OnHoldingAndNotSwerving;

    float XBound() const { return xBound; }
    void SetXBound(float bound) { xBound = bound; }
    float RightBound() const { return changeRightBound ? rightBoundOverride : xBound; }
    float LeftBound() const { return changeLeftBound ? leftBoundOverride : -xBound; }
    // The target's actual local position; the setter writes the stored position the next
    // drag sample starts from.
    glm::vec3 CurrentPos() const;
    void SetCurrentPos(const glm::vec3& position) { _currentPos = position; }
    float MinDistanceToMove() const;
    float MinSwerveDelta() const;

    // IInputController
    bool DisableInput() const override { return _disableInput; }
    void SetDisableInput(bool disable) override { _disableInput = disable; }
    bool TouchStarted() const override { return _touchStartedFlag; }
    void SetTouchStarted(bool started) override { _touchStartedFlag = started; }
    void StartTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void PerformingTouch(platform::Object* sender, const TouchEventArgs& args) override;
    void EndTouch(platform::Object* sender, const TouchEventArgs& args) override;

    // Until Init() no touch can start.
    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    // Starts a touch at `position` unless not initialized or a touch is started or performing.
    void CheckStartTouch(glm::vec2 position);
    // One drag sample at `currentTouchPos` (pixels); `timeDelta` drives the tilt.
    void PerformTouch(glm::vec2 currentTouchPos, float timeDelta);
    // Ends the touch: clears every touch flag, tilts back unless `disableRotation`, raises
    // OnEndedTouch.
    void EndTouch(bool disableRotation = false);
    void RotateToZeroByYAxis(float duration);
    // Both cached touch positions become (x, y) of `currentTouchPos`, then EndTouch.
    void DisableInputMovements(const glm::vec3& currentTouchPos, bool disableRotation = false);

    void CheckPerformTouch();
    void CheckEndTouch();
    // True (and the touch is dropped) when `position` is over UI.
    bool CheckUI(glm::vec2 position);
    // True (and the touch is ended) while input is disabled.
    bool CheckDisableInput(glm::vec2 position);
    void MoveWithInputTransform(glm::vec2 position, float timeDelta);

    // Reactions, also called directly by tests and by code that owns the notifications.
    void HandleGameStateChanged(GameState state);
    void HandleRoadTransitionStarted() { _disableInput = true; }
    void HandleRoadTransitionEnded(const glm::vec3& position);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Subscribe();
    void Unsubscribe();
    void CheckFirstTouch();
    void RotateTargetTransformAtYAxis(float angle, float timeDelta);
    IPhysicModeSource* PhysicHandler() const;
    platform::Transform* ParentTransform() const;
    const HorizontalSwerveSettings& Settings() const;
    void ApplyMouseFallback(bool fixedStep);

    platform::Ref<platform::GameObject> _target;
    platform::Ref<platform::GameObject> _parent;
    IPhysicModeSource* _physicHandler = nullptr;
    platform::Ref<platform::Object> _physicHandlerLife;
    bool _physicHandlerIsObject = false;

    glm::vec3 _currentPos{0.0f};
    platform::Tween _rotateTween;
    glm::vec2 _cachedCurrentTouchPos{0.0f};
    glm::vec2 _cachedOldTouchPos{0.0f};
    bool _disableInput = false;
    bool _touchStartedFlag = false;
    bool _isFirstTouch = false;
    bool _touchStarted = false;
    bool _touchPerforming = false;
    bool _touchEnded = false;
    bool _usingTouchInput = false;
    bool _isInitialized = false;
    bool _isRaceLevel = false;
    bool _started = false;

    TouchSubscription _touchSubscription;
    platform::ScopedSubscription _gameStateSubscription;
    platform::ScopedSubscription _roadStartedSubscription;
    platform::ScopedSubscription _roadEndedSubscription;
};

}  // namespace Game
