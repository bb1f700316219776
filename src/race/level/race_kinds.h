#pragma once
// The level-file object kinds of a race level:
//   "racer"       a racer lane: a spline follower on its road at the placement's place and an
//                 NpcPlayerHolder whose starting side offset is the placement's "side". Values
//                 (each optional, the steering skill of RacerNpcAISettings, default 10):
//                 "collectables", "ramps", "obstacles", "bumps", "speedPads" (chance values
//                 -1..10), "closing", "avoiding" (multipliers 0..20), "actionDistance" (1..60).
//                 Racers count their lane order in file order, from 1.
//   "raceFinish"  the finish line across the road (RaceFinish with its detector and slots just
//                 past the line) and the RaceLevel marker that makes the level a race level.
//                 Values: "slots" (finish slots, 2..12, default 6; at least the balls racing).
// RegisterRaceKinds registers both once per process.

namespace Game {

void RegisterRaceKinds();

}  // namespace Game
