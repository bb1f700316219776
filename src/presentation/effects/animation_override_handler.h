#pragma once
// AnimationOverrideHandler: gives an animated object a random variant of some of its clips.
// Each authored member names a clip by its first entry and lists the variants (the first one
// included); when the object is created, every clip of its animator that a member names is
// replaced, in every state that plays it, by one of the member's clips drawn uniformly.
// Clips no member names play unchanged. Without an animator on the object it logs
// "Animator component is null" and changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/scene/component.h"

namespace Game {

struct AnimationMember {
    std::string name;
    std::vector<std::shared_ptr<const platform::AnimationClip>> animationClips;  // at least one
};

class AnimationOverrideHandler : public platform::Component {
public:
    std::vector<AnimationMember> animationMembers;

    // Filled when the object is created (no code of the game reads them).
    std::vector<std::string> AnimatorLayerNames;
    std::vector<std::string> AnimatorParameterNames;
    std::vector<std::shared_ptr<const platform::AnimationClip>> AnimationClips;

    void Awake() override;
};

}  // namespace Game
