#pragma once
// AutoplaySkill: how well the autoplay bot plays. The defaults give a good player that still
// slips now and then: it reacts after a short delay, re-plans a few times a second, moves
// its thumb at a human speed and aims a little off.

namespace Game {

struct AutoplaySkill {
    // Fastest thumb movement, screen pixels per frame.
    float fingerPixelsPerFrame = 20.0f;
    // How far ahead along the road the bot looks, world units.
    float lookahead = 50.0f;
    // Frames between two plans (the bot follows its last plan in between).
    int planEveryFrames = 4;
    // Largest aim error, world units; drawn (triangular, from the seeded random source) each
    // time the plan changes lanes.
    float aimNoise = 0.15f;
    // Frames the bot waits, drawn between the two, before it starts a level with its first
    // touch and before it taps a screen button.
    int reactionFramesMin = 20;
    int reactionFramesMax = 50;
    // A first touch that has not started the level after this many frames is lifted and
    // tried again.
    int retryFrames = 30;
};

// Counts down a reaction delay while a situation lasts.
class ReactionDelay {
public:
    // True once `situation` has held for the delay drawn when it began; the delay is drawn
    // again when the situation ends or after Restart.
    bool Ready(bool situation, const AutoplaySkill& skill);
    void Restart() { _framesLeft = -1; }

private:
    int _framesLeft = -1;  // -1: no delay running
};

}  // namespace Game
