#pragma once
// LevelTextHolder: the frame around a ball's number label (the player's and the racers').
//
//   PlayCollectAnimation  the level rose: a running pulse is stopped where it stands, a running
//                         return is completed, and the frame pulses from its initial scale to
//                         initial + kPulseGrowth on each axis over kPulseSeconds and back over
//                         kPulseSeconds (TweenSystem; skipped without one). Quick rises restart
//                         the pulse, so the frame never grows beyond initial + kPulseGrowth.
//   ActivateColorize      the colourized look: every label of colorizeTextList takes targetColor.
//
// When created (Awake): the frame is this object's transform when none was set and its scale
// is remembered as the initial scale; the player indicator object and the single-text label,
// where set, are hidden. When disabled both tweens are stopped and the frame is put back at
// its initial scale.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/text_label.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "player/player_presentation.h"

namespace Game {

class LevelTextHolder : public platform::Component, public ILevelTextHolder {
public:
    static constexpr float kPulseGrowth = 0.2f;   // added to each axis of the initial scale
    static constexpr float kPulseSeconds = 0.1f;  // out, and again back

    // Authored.
    platform::Ref<platform::TextLabel> singleText;
    platform::Ref<platform::GameObject> playerIndicator;
    std::vector<platform::Ref<platform::TextLabel>> colorizeTextList;
    glm::vec4 targetColor{1.0f, 0.84f, 0.2f, 1.0f};

    // The frame that pulses. Setting it also takes its current scale as the initial scale.
    void SetHolderTransform(platform::Transform* frame);
    platform::Transform* HolderTransform() const;
    const glm::vec3& InitialScale() const { return _initialScale; }

    void PlayCollectAnimation() override;
    void ActivateColorize() override;
    bool IsPulsing() const { return _pulseTween.IsActive() || _returnTween.IsActive(); }

    void Awake() override;
    void OnDisable() override;

private:
    platform::Ref<platform::GameObject> _holderTransform;
    glm::vec3 _initialScale{1.0f};
    platform::Tween _pulseTween;
    platform::Tween _returnTween;
};

}  // namespace Game
