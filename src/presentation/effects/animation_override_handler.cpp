/*
 * Gives the clips that authored members name a random variant, one draw per distinct clip. Awake
 * gathers the clips of the animator's states without duplicates, matches each against the first
 * entry of the members, draws from the first member that fits and then goes over the states again
 * to override them. States that share a clip therefore share its variant.
 */
#include "presentation/effects/animation_override_handler.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"

namespace Game {

void AnimationOverrideHandler::Awake() {
    platform::Animator* animator = gameObject().GetComponentInChildren<platform::Animator>(true);
    if (!animator) {
        platform::log::Error("Animator component is null");
        return;
    }
    AnimatorLayerNames = {"Base Layer"};
    AnimatorParameterNames = animator->parameters().Names();
    AnimationClips.clear();
    const std::vector<std::string> states = animator->StateNames();
    for (const std::string& state : states) {
        auto clip = animator->StateClip(state);
        if (clip && std::find(AnimationClips.begin(), AnimationClips.end(), clip) == AnimationClips.end()) {
            AnimationClips.push_back(clip);
        }
    }
    for (const auto& clip : AnimationClips) {
        const auto member = std::find_if(animationMembers.begin(), animationMembers.end(), [&](const AnimationMember& m) {
            // The empty check comes first because front() on an empty vector is undefined.
            return !m.animationClips.empty() && m.animationClips.front() == clip;
        });
        if (member == animationMembers.end()) continue;  // plays unchanged
        // The draw includes index 0, the clip itself, so a matched clip can also stay as it was.
        const int pick = platform::RandomSource::Default().RangeInt(0, static_cast<int>(member->animationClips.size()));
        const auto& variant = member->animationClips[static_cast<size_t>(pick)];
        for (const std::string& state : states) {
            if (animator->StateClip(state) == clip) animator->OverrideClip(state, variant);
        }
    }
}

}  // namespace Game
