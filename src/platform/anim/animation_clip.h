#pragma once
// AnimationClip: keyframed float tracks, each driving one animator binding by name
// ("hop.y", "squash.scale"). A clip is an asset: several animators may share one.
//
// Length: `lengthSeconds` when positive, else the time of the latest key over all tracks
// (a clip with no keys at all is 0 seconds long). Sampling time: a looping clip wraps
// around its length, a one-shot clip holds its last value once past the end.

#include <string>
#include <vector>

#include "platform/curve/float_curve.h"

namespace platform {

struct AnimationTrack {
    std::string binding;  // name of the animator binding the track drives
    FloatCurve curve;     // seconds from the clip's start -> value
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}

    const std::string& name() const { return _name; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    void AddTrack(std::string binding, FloatCurve curve);
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }

    float lengthSeconds() const;
    // Explicit length (seconds); 0 or less returns to the length of the keys.
    void SetLengthSeconds(float seconds) { _explicitLength = seconds; }

    // Clip time at which a state that has played `stateSeconds` samples this clip.
    float ClipTime(float stateSeconds) const;

private:
    std::string _name;
    bool _loop;
    float _explicitLength = 0.0f;
    std::vector<AnimationTrack> _tracks;
};

}  // namespace platform
