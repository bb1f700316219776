/*
 * Switches the podium's animator to its state without blending, or does nothing without an
 * animator.
 */
#include "bonus/stage/bonus_end_podium.h"

namespace Game {

void BonusEndPodium::PlayPodiumAnimation() {
    if (platform::Animator* animator = myAnimator.get()) animator->CrossFade(Podium, 0.0f);
}

}  // namespace Game
