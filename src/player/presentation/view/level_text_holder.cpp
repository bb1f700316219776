/*
 * Pulses a frame with two chained tweens, one out and one back, both based on a remembered scale.
 * The frame should be at rest when it is set, because its scale at that moment is the base of
 * later pulses and of the reset on disable.
 */
#include "player/presentation/view/level_text_holder.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"

namespace Game {

void LevelTextHolder::Awake() {
    if (!_holderTransform) SetHolderTransform(&transform());
    if (platform::GameObject* indicator = playerIndicator.get()) indicator->SetActive(false);
    if (platform::TextLabel* single = singleText.get()) single->gameObject().SetActive(false);
}

void LevelTextHolder::SetHolderTransform(platform::Transform* frame) {
    // A null frame clears the reference but leaves the remembered scale as it was.
    _holderTransform.Reset(frame ? &frame->gameObject() : nullptr);
    if (frame) _initialScale = frame->localScale();
}

platform::Transform* LevelTextHolder::HolderTransform() const {
    return _holderTransform ? &_holderTransform->transform() : nullptr;
}

void LevelTextHolder::PlayCollectAnimation() {
    platform::Transform* frame = HolderTransform();
    if (!frame) return;
    _pulseTween.Kill();
    _returnTween.Complete();
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) return;
    // A pulse stopped midway leaves the frame partly grown, so the new one starts from the initial
    // scale: from 1 it grows to 1.2 on each axis.
    frame->SetLocalScale(_initialScale);
    _pulseTween = tweens->Scale(*frame, _initialScale + glm::vec3(kPulseGrowth), kPulseSeconds)
                      .LinkTo(*this)
                      .OnComplete([this, frame, tweens] {
                          _returnTween = tweens->Scale(*frame, _initialScale, kPulseSeconds).LinkTo(*this);
                      });
}

void LevelTextHolder::ActivateColorize() {
    for (const auto& label : colorizeTextList) {
        if (platform::TextLabel* text = label.get()) text->color = targetColor;
    }
}

void LevelTextHolder::OnDisable() {
    _pulseTween.Kill();
    _returnTween.Kill();
    if (platform::Transform* frame = HolderTransform()) frame->SetLocalScale(_initialScale);
}

}  // namespace Game
