/*
 * Moves a ball's model through scripted hops that share one tween, so a new hop replaces the one
 * in progress. The hit and podium animations choose the end point, the space and the landing step,
 * and Jump carries them out. Without a tween system Jump applies the end position and the landing
 * step directly, so its callers need no second path.
 */
#include "player/presentation/view/player_animation.h"

#include "bonus/stage/bonus_end_podium.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"

namespace Game {

void PlayerAnimation::Awake() {
    if (!_animationRoot) SetAnimationRoot(&transform());
    SwitchAnimatorOff();
}

void PlayerAnimation::SetAnimationRoot(platform::Transform* root) {
    _animationRoot.Reset(root ? &root->gameObject() : nullptr);
    if (root) _initialLocalPosition = root->localPosition();
}

platform::Transform* PlayerAnimation::AnimationRoot() const {
    return _animationRoot ? &_animationRoot->transform() : nullptr;
}

void PlayerAnimation::SwitchAnimatorOff() {
    if (platform::Animator* animator = Animator()) animator->SetEnabled(false);
}

void PlayerAnimation::Jump(platform::Transform& root, const glm::vec3& end, float power, int count,
                           float seconds, bool localSpace, std::function<void()> landed) {
    _jumpTween.Kill();
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) {
        // The end must be written in the space it was given in: local for the hit, world for the
        // podium.
        if (localSpace) {
            root.SetLocalPosition(end);
        } else {
            root.SetPosition(end);
        }
        if (landed) landed();
        return;
    }
    const platform::Space space = localSpace ? platform::Space::Local : platform::Space::World;
    _jumpTween = tweens->Jump(root, end, power, count, seconds, space).SetEase(platform::Ease::OutFlash);
    if (landed) _jumpTween.OnComplete(std::move(landed));
}

void PlayerAnimation::PlayHitAnimation(float /*ballSize*/) {
    platform::Transform* root = AnimationRoot();
    if (!root) return;
    SwitchAnimatorOff();
    // The hop is measured from where the root stands now, not from the initial position, so
    // completed hits add up: z goes from 5 to 3, then to 1.
    const glm::vec3 from = root->localPosition();
    Jump(*root, glm::vec3(from.x, 0.0f, from.z - kHitJumpBackDistance), kHitJumpPower, kHitJumpCount,
         kHitJumpSeconds, true);
}

void PlayerAnimation::PlayBonusPlatformAnimation(BonusEndPodium* podium) {
    platform::Transform* root = AnimationRoot();
    platform::Transform* point = podium ? podium->PodiumInteractionTransform() : nullptr;
    if (!root) return;
    if (!point) {
        platform::log::Warning("PlayerAnimation: no podium interaction point to jump onto");
        return;
    }
    // The landing step can run 0.7 s later, when these objects may be gone, so it captures
    // references and checks them before use.
    platform::Ref<platform::GameObject> rootObject(&root->gameObject());
    platform::Ref<platform::GameObject> pointObject(&point->gameObject());
    platform::Ref<BonusEndPodium> podiumRef(podium);
    Jump(*root, point->position(), kPodiumJumpPower, kPodiumJumpCount, kPodiumJumpSeconds, false,
         [rootObject, pointObject, podiumRef] {
             if (!rootObject || !pointObject) return;
             // Parenting comes before the podium's animation, so the model is already attached to
             // the point when that starts.
             rootObject->transform().SetParent(&pointObject->transform());
             if (BonusEndPodium* landedOn = podiumRef.get()) landedOn->PlayPodiumAnimation();
         });
}

}  // namespace Game
