/*
 * Keeps values beside written flags, so a slot holding 0 still differs from one that nothing
 * wrote.
 */
#include "platform/anim/animation_pose.h"

namespace platform {

void AnimationPose::Reset(size_t bindingCount) {
    _values.assign(bindingCount, 0.0f);
    _written.assign(bindingCount, 0);
}

void AnimationPose::Set(int binding, float value) {
    // Clip tracks without a binding arrive here as -1, and this check is what drops them.
    if (binding < 0 || static_cast<size_t>(binding) >= _values.size()) return;
    _values[binding] = value;
    _written[binding] = 1;
}

bool AnimationPose::Has(int binding) const {
    return binding >= 0 && static_cast<size_t>(binding) < _written.size() && _written[binding] != 0;
}

float AnimationPose::Get(int binding, float fallback) const {
    return Has(binding) ? _values[binding] : fallback;
}

}  // namespace platform
