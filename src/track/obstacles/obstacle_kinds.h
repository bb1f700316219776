#pragma once
// The obstacle kinds of level files. Each places its template (obstacle_templates.h) at the
// object's place on its road; "values" (all optional):
//   every kind        "damage"     levels lost per hit, 1..1000 (the template's default)
//                     "hitLimit"   hits after which it stops reacting in race levels, 1..100 (1)
//                     "singleHit"  count hits in race levels (true)
//   rotatorCenter,    "speed"      degrees per second, 10..720; "reverse" spins the other way
//   rotatorStick
//   sideSpike         "speed"      units per second, 0.5..20; "travel" units towards the
//                                  centre, 0.5..6 (a roller placed left of the centre rolls
//                                  right, one placed right rolls left)
//   smasher           "speed"      units per second, 0.5..20
//   bump              "duration"   seconds of the slow in race levels, 0.1..10 (2)
// Kinds: "obstacle", "cylinder", "groundSpike", "groundSpikeTriple", "rotatorCenter",
// "rotatorStick", "sideSpike", "smasher", "bump", "stabba", "breakableDoor".

namespace Game {

// Registers the templates and the kinds (once per process; later calls do nothing). Call it
// before the level files are loaded.
void RegisterObstacleKinds();

}  // namespace Game
