#include "bot/autoplay_skill.h"

#include "platform/random/random_source.h"

namespace Game {

bool ReactionDelay::Ready(bool situation, const AutoplaySkill& skill) {
    if (!situation) {
        _framesLeft = -1;
        return false;
    }
    if (_framesLeft < 0) {
        _framesLeft =
            platform::RandomSource::Default().RangeInt(skill.reactionFramesMin, skill.reactionFramesMax + 1);
    }
    if (_framesLeft == 0) return true;
    --_framesLeft;
    return false;
}

}  // namespace Game
