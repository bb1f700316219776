#pragma once
// RacerNpcAISettings: one racer's steering skill. The chance values (speed pads, obstacles,
// bumps, collectables, ramps) are compared with a roll of 0..9 per target: 10 reacts to every
// target, 0 to one in ten, a negative value never. The two length multipliers set how hard the
// racer steers onto a good target or away from a bad one; actionDistance is the distance
// ahead along the track (world units) within which it acts at all.

namespace Game {

struct RacerNpcAISettings {
    float playerInteractionMultiplier = 10.0f;  // kept with the skill; steering does not use it
    float closingLengthMultiplier = 10.0f;
    float avoidingLengthMultiplier = 10.0f;
    float speedUsage = 10.0f;
    float obstacleAvoidance = 10.0f;
    float bumpAvoidance = 10.0f;
    float collectableCollecting = 10.0f;
    float actionDistance = 10.0f;
    float rampInteraction = 10.0f;

    float PlayerInteractionMultiplier() const { return playerInteractionMultiplier; }
    float ClosingLengthMultiplier() const { return closingLengthMultiplier; }
    float AvoidingLengthMultiplier() const { return avoidingLengthMultiplier; }
    float SpeedUsageValue() const { return speedUsage; }
    float ObstacleAvoidanceValue() const { return obstacleAvoidance; }
    float BumpAvoidanceValue() const { return bumpAvoidance; }
    float CollectableCollectingValue() const { return collectableCollecting; }
    float ActionDistance() const { return actionDistance; }
    float RampInteractionValue() const { return rampInteraction; }
};

}  // namespace Game
