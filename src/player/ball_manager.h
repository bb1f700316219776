#pragma once
// BallManager: the small hub on each ball. When the ball is created it constructs the ball's
// components in order (locomotion, then scale handler) and relays the locomotion's crash
// notifications; it registers in the object registry (TavloObjectHelper, under BallManager,
// keyed by the ball object's instance id) while enabled.

#include <memory>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "player/ball_settings.h"
#include "shell/locator/tavlo_object.h"

namespace Game {

class BallLocomotion;
class BallScaleHandler;

class BallManager : public platform::Component, public TavloCore::ITavloObject {
public:
    std::shared_ptr<const BallSettings> ballSettings;

    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    BallLocomotion* Locomotion() const { return _locomotion.get(); }
    BallScaleHandler* ScaleHandler() const { return _scaleHandler.get(); }

    void PlayFrontCrashAnimation(bool dontRecover = false);
    void PlayBackCrashAnimation();
    // Plays the bump feedback, then the hop.
    void PlayBumpAnimation();

    platform::Event<> OnCrashStarted;
    platform::Event<> OnCrashComplete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<BallLocomotion> _locomotion;
    platform::Ref<BallScaleHandler> _scaleHandler;
    platform::ScopedSubscription _crashStarted;
    platform::ScopedSubscription _crashComplete;
};

}  // namespace Game
