#pragma once
// OrderedBroadphase: the library's bounding-tree broadphase (btDbvtBroadphase), with the order
// in which objects enter its trees chosen so that the trees stay balanced.
//
// The library inserts every new object into its tree of new and moving objects at once and,
// once an object has rested for a step, moves it into its tree of fixed objects, one insertion
// after another in creation order. A level's objects are created in order along the road, and
// a tree filled in that order grows as deep as the object count: each insertion then costs
// that depth, and building a level becomes quadratic in its objects (100k never start).
//
// Here new objects wait in a queue and enter the tree, with the pairs they overlap, just
// before the broadphase is next used (any query, move, removal or step): a batch of at least
// kScatteredBatch objects is inserted in a scattered order (bit-reversed positions) rather
// than in creation order; smaller batches in creation order, as the library does. A queued
// object that is moved only takes its new bounds (it enters the tree, and finds its pairs,
// where it is by then), so objects placed after creation cost no tree update. Before each
// step, SettleRestingObjects makes the library's own move of resting objects into the fixed
// tree in the same scattered way when the batch is large (and rebuilds the tree of new and
// moving objects from those that stay). The objects, their pairs and every answer are the same;
// only the shape of the trees differs.
//
// Objects the pair cache's filter never pairs with anything (see SetPairless, a level's
// pickup triggers) skip the pair search when they enter the tree: it would only offer the
// filter pairs it turns down. The library counts offered pairs to bound its next clean-up of
// stale pairs; the search is skipped only once that count covers every pair in the cache, so
// the clean-up checks the same pairs either way.

#include <cstddef>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace platform::physics_detail {

class OrderedBroadphase : public btDbvtBroadphase {
public:
    static constexpr std::size_t kScatteredBatch = 256;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;

    // Whether aabbTest over these bounds would report `proxy`: the test reports each object
    // whose place in its tree meets the bounds (a parent's place holds its children's, so
    // the walk reaches every such place); a queued object enters the tree with its bounds.
    static bool TestMeets(const btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);

    // Call before each step (see above).
    void SettleRestingObjects();

    // `pairless(proxy)` answers, when the proxy enters the tree, whether the pair cache's filter
    // turns down every pair with it. Without a test every new object searches its pairs.
    using PairlessTest = bool (*)(const btBroadphaseProxy* proxy);
    void SetPairless(PairlessTest pairless) { _pairless = pairless; }

private:
    // Puts the queued objects into the tree of new objects and records their pairs.
    void FlushPending();

    std::vector<btDbvtProxy*> _pending;
    PairlessTest _pairless = nullptr;
};

}  // namespace platform::physics_detail
