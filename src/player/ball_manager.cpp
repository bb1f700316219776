/*
 * Binds one ball's parts together and stands between them and outside callers. On creation it
 * looks up the locomotion and scale handler once and keeps references; afterwards the animation
 * calls are passed to the locomotion, and its crash events are raised again here. Either component
 * may be absent, in which case its share of the work is skipped.
 */
#include "player/ball_manager.h"

#include "player/ball_feedback.h"
#include "player/ball_locomotion.h"
#include "player/ball_scale_handler.h"
#include "shell/locator/tavlo_object_helper.h"

namespace Game {

void BallManager::Awake() {
    _scaleHandler.Reset(GetComponent<BallScaleHandler>());
    _locomotion.Reset(GetComponent<BallLocomotion>());
    if (BallLocomotion* locomotion = _locomotion.get()) {
        // Handed over before Construct, which reads the speeds; settings the locomotion already
        // has are kept.
        if (ballSettings && !locomotion->ballSettings) locomotion->ballSettings = ballSettings;
        locomotion->Construct();
        _crashStarted = locomotion->OnCrashStarted.SubscribeScoped([this] { OnCrashStarted.Raise(); });
        _crashComplete = locomotion->OnCrashComplete.SubscribeScoped([this] { OnCrashComplete.Raise(); });
    }
    if (BallScaleHandler* scale = _scaleHandler.get()) scale->Construct();
}

void BallManager::OnEnable() {
    TavloCore::TavloObjectHelper::AddObj<BallManager>(this);
}

void BallManager::OnDisable() {
    TavloCore::TavloObjectHelper::RemoveObj<BallManager>(this);
}

void BallManager::PlayFrontCrashAnimation(bool dontRecover) {
    if (BallLocomotion* locomotion = _locomotion.get()) locomotion->PlayFrontCrashSequence(dontRecover);
}

void BallManager::PlayBackCrashAnimation() {
    if (BallLocomotion* locomotion = _locomotion.get()) locomotion->PlayBackCrashAnimation();
}

void BallManager::PlayBumpAnimation() {
    BallFeedback::Play(BallFeedbackMoment::BumpObstacle);
    if (BallLocomotion* locomotion = _locomotion.get()) locomotion->PlayBumpAnimation();
}

}  // namespace Game
