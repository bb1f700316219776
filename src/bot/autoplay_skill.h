#pragma once
// AutoplaySkill: how well the autoplay bot plays. The defaults give a good player that still
// slips now and then: it reacts after a short delay, re-plans a few times a second, moves
// its thumb at a human speed, aims a little off and, in some levels, stops paying attention
// for several seconds (the thumb stays down and still), which may run it into what lies ahead.

namespace Game {

struct AutoplaySkill {
    // Fastest thumb movement, screen pixels per frame.
    float fingerPixelsPerFrame = 20.0f;
    // How far ahead along the road the bot looks, world units.
    float lookahead = 50.0f;
    // Frames between two plans (the bot follows its last plan in between).
    int planEveryFrames = 4;
    // Frames between a plan and the thumb acting on it, drawn between the two for each level.
    int steeringDelayFramesMin = 3;
    int steeringDelayFramesMax = 10;
    // Largest aim error, world units; drawn (triangular, from the seeded random source) every
    // aimNoiseFrames frames.
    float aimNoise = 0.15f;
    int aimNoiseFrames = 30;
    // Frames the bot waits, drawn between the two, before it starts a level with its first
    // touch and before it taps a screen button.
    int reactionFramesMin = 20;
    int reactionFramesMax = 50;
    // A first touch that has not started the level after this many frames is lifted and
    // tried again.
    int retryFrames = 30;
    // Chance per level of one lapse of attention, its length in frames (drawn between the
    // two) and where on the main road it begins (a fraction, drawn between the two).
    float lapseChance = 0.25f;
    int lapseFramesMin = 360;
    int lapseFramesMax = 720;
    float lapseStartMin = 0.2f;
    float lapseStartMax = 0.8f;
};

// The skill of a player from 0 (a beginner: slow thumb, late and off aim, frequent long
// lapses) to 1 (an expert: quick, precise, rarely inattentive); every setting runs linearly
// between the two ends. The defaults above lie near 0.7. `level` outside [0, 1] is clamped.
// The simulator draws one per simulated player; --bot-skill sets it for a single run.
AutoplaySkill AutoplaySkillAt(float level);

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
