/*
 * Stores the tracks of a clip and turns a state's played time into the clip time at which its
 * curves are sampled.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AnimationClip::AddTrack(std::string binding, FloatCurve curve) {
    _tracks.push_back(AnimationTrack{std::move(binding), std::move(curve)});
}

float AnimationClip::lengthSeconds() const {
    if (_explicitLength > 0.0f) return _explicitLength;
    float length = 0.0f;
    for (const auto& track : _tracks) {
        if (track.curve.KeyCount() > 0) length = std::max(length, track.curve.Keys().back().time);
    }
    return length;
}

float AnimationClip::ClipTime(float stateSeconds) const {
    const float length = lengthSeconds();
    if (length <= 0.0f) return 0.0f;
    if (!_loop) return std::clamp(stateSeconds, 0.0f, length);
    float wrapped = std::fmod(stateSeconds, length);
    // fmod keeps the sign of its first argument, so negative time needs the shift: at length 2,
    // -0.5 becomes 1.5.
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

}  // namespace platform
