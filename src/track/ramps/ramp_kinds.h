#pragma once
// The jump, drop, deck and rail kinds of level files. "values" (all optional):
//   "ramp"   "jumpForce" 0..20 (3; 0 sizes the jump from targetHeight), "targetHeight" 0..10
//            (0; the height above the road it lands on), "left", "right", "center" (true),
//            "ignoreCurrentPlayerHeight" (false), "drop" (the "name" of the drop that ends its
//            zero-force jump), "width" 1..8 (3.4)
//   "drop"   placed at the height it starts from; "targetHeight" 0..10 (0), "left", "right"
//            (true), "name" (for a ramp's "drop"), "width" 1..8 (7.2)
//   "deck"   a raised stretch of road the ball runs on after a ramp, from the object's place
//            to "length" 2..400 (required) further on, at the placement's height; "width"
//            1..8 (7.2). Visual only: the ball keeps the height its ramp gave it.
//   "rails"  a pair of rails from the object's place to "length" 4..200 (20) further on, at
//            the placement's height: an entry zone at the start switches the player's ball
//            onto the rails, an exit zone at the end back onto the track; "spacing" 0.4..2
//            (1.2) from the centre to each rail. The ball is carried by an invisible bed
//            kBedMargin wider than the rails on each side; below it a fail volume kills a
//            ball that drops off. The ball must arrive within the bed at that height (a
//            ramp with targetHeight equal to the height and a matching side range).
// Deck and rails roots sit at the holder of placed objects; their parts follow the road.

namespace Game {

struct RailKindValues {
    static constexpr float kBedMargin = 0.4f;      // world units beyond each rail
    static constexpr float kSegmentLength = 2.0f;  // of the bed and fail volume pieces
    static constexpr float kFailGap = 0.5f;        // between the bed and the fail volume
    static constexpr float kZoneDepth = 0.6f;      // along the track
};

// Registers the templates and the kinds (once per process). Call it before the level files
// are loaded.
void RegisterRampKinds();

}  // namespace Game
