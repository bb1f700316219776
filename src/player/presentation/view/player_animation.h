#pragma once
// PlayerAnimation: the scripted jumps of a ball's model (the player's and the racers').
//
//   PlayHitAnimation     the ball failed a bonus wall: the animation player is switched off
//                        and the animation root hops back, in local space, to
//                        (x, 0, z - 2) of where it stands: jump power 1, 3 hops, 1 s, OutFlash.
//   PlayBonusPlatformAnimation
//                        the jump onto the bonus-end podium: the animation root jumps in world
//                        space to the podium's interaction point (power 4, 1 hop, 0.7 s,
//                        OutFlash); on landing it becomes a child of that point (keeping its
//                        world pose) and the podium starts its own animation. A podium without
//                        an interaction point (or none) is skipped with a warning.
// A new animation ends the one still running where it stands. Without a TweenSystem the
// animation root is put at the end at once (and the landing step runs).
//
// When created (Awake) the animation player is switched off and the animation root's local
// position is remembered; the root is this object's transform when none was set.
// A running jump ends silently when the animation root is destroyed.

#include <functional>

#include <glm/glm.hpp>

#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "player/player_presentation.h"

namespace Game {

class PlayerAnimation : public platform::Component, public IPlayerAnimation {
public:
    static constexpr float kHitJumpBackDistance = 2.0f;  // world units along the root's local -z
    static constexpr float kHitJumpPower = 1.0f;
    static constexpr int kHitJumpCount = 3;
    static constexpr float kHitJumpSeconds = 1.0f;
    static constexpr float kPodiumJumpPower = 4.0f;
    static constexpr int kPodiumJumpCount = 1;
    static constexpr float kPodiumJumpSeconds = 0.7f;

    // Authored: the model's animation player (optional).
    void SetAnimator(platform::Animator* animator) { _myAnimator.Reset(animator); }
    platform::Animator* Animator() const { return _myAnimator.get(); }
    // Authored: the transform that is animated. Setting it also remembers its local position.
    void SetAnimationRoot(platform::Transform* root);
    platform::Transform* AnimationRoot() const override;
    // The animation root's local position when it was taken (at creation or when set).
    const glm::vec3& InitialLocalPosition() const { return _initialLocalPosition; }

    // `ballSize` is not used.
    void PlayHitAnimation(float ballSize) override;
    void PlayBonusPlatformAnimation(BonusEndPodium* podium) override;
    bool IsPlaying() const { return _jumpTween.IsActive(); }

    void Awake() override;

private:
    void SwitchAnimatorOff();
    // Jumps the root to `end` (OutFlash), then runs `landed`; at once without tweens.
    void Jump(platform::Transform& root, const glm::vec3& end, float power, int count, float seconds,
              bool localSpace, std::function<void()> landed = {});

    platform::Ref<platform::Animator> _myAnimator;
    platform::Ref<platform::GameObject> _animationRoot;
    glm::vec3 _initialLocalPosition{0.0f};
    platform::Tween _jumpTween;
};

}  // namespace Game
