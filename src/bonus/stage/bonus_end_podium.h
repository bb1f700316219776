#pragma once
// BonusEndPodium: one podium variant at the alternative stage's end. The ball's podium jump
// lands on PodiumInteractionTransform, attaches the ball there and then starts the podium's
// own animation (PlayPodiumAnimation: the animator's "Podium" state, at once).

#include <string_view>

#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace Game {

class BonusEndPodium : public platform::Component {
public:
    // The animator state the podium plays once the ball sits on it.
    static constexpr std::string_view Podium = "Podium";

    // Authored.
    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::GameObject> podiumInteractionTransform;

    platform::Transform* PodiumInteractionTransform() const {
        return podiumInteractionTransform ? &podiumInteractionTransform->transform() : nullptr;
    }

    void PlayPodiumAnimation();
};

}  // namespace Game
