#pragma once
// SettleStagedProxies: does the broadphase's own move of resting objects into its tree of
// fixed objects ahead of the library, in an order that keeps that tree balanced.
//
// The library's broadphase (btDbvtBroadphase) keeps new and moving objects in one bounding
// tree and, once an object has rested for a step, moves it into a second tree, one insertion
// after another in creation order. Objects created in order along a road (a level's
// collectables) then build a tree as deep as their count, and the move costs time quadratic
// in it (100k objects never start). Called before each step, this makes the same move for
// the same objects, inserting them in a scattered order (bit-reversed positions), so each
// insertion stays logarithmic. Only batches of at least `minBatch` objects are touched; smaller
// ones are left to the library exactly as before.

#include <cstddef>

class btDbvtBroadphase;

namespace platform::physics_detail {

void SettleStagedProxies(btDbvtBroadphase& broadphase, std::size_t minBatch = 256);

}  // namespace platform::physics_detail
