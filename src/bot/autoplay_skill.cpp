/*
 * Blends the bot's settings linearly between a beginner's and an expert's values, and counts down
 * the reaction delays drawn from those settings.
 */
#include "bot/autoplay_skill.h"

#include <algorithm>
#include <cmath>

#include "bot/random/bot_random.h"

namespace Game {
namespace {

float Between(float beginner, float expert, float level) { return beginner + (expert - beginner) * level; }
// Rounds to the nearest whole frame, halves upwards: from 8 to 3 at level 0.5 gives 5.5, so 6.
int BetweenFrames(int beginner, int expert, float level) {
    return static_cast<int>(std::lround(Between(static_cast<float>(beginner), static_cast<float>(expert), level)));
}

}  // namespace

AutoplaySkill AutoplaySkillAt(float level) {
    // NaN needs its own test because std::clamp would pass it through; it counts as level 0.
    const float t = std::clamp(std::isnan(level) ? 0.0f : level, 0.0f, 1.0f);
    // Settings not assigned below, such as retryFrames and aimNoiseFrames, keep their defaults at
    // every level.
    AutoplaySkill skill;
    skill.fingerPixelsPerFrame = Between(8.0f, 28.0f, t);
    skill.lookahead = Between(25.0f, 60.0f, t);
    skill.planEveryFrames = BetweenFrames(8, 3, t);
    skill.steeringDelayFramesMin = BetweenFrames(8, 2, t);
    skill.steeringDelayFramesMax = BetweenFrames(22, 6, t);
    skill.aimNoise = Between(0.6f, 0.05f, t);
    skill.reactionFramesMin = BetweenFrames(40, 12, t);
    skill.reactionFramesMax = BetweenFrames(90, 30, t);
    skill.lapseChance = Between(0.6f, 0.05f, t);
    skill.lapseFramesMin = BetweenFrames(480, 240, t);
    skill.lapseFramesMax = BetweenFrames(900, 480, t);
    return skill;
}

bool ReactionDelay::Ready(bool situation, const AutoplaySkill& skill) {
    if (!situation) {
        _framesLeft = -1;
        return false;
    }
    // A drawn delay of 2 answers false twice, then true on each call until the situation ends or
    // Restart is called.
    if (_framesLeft < 0) {
        _framesLeft =
            BotRandom().RangeInt(skill.reactionFramesMin, skill.reactionFramesMax + 1);
    }
    if (_framesLeft == 0) return true;
    --_framesLeft;
    return false;
}

}  // namespace Game
