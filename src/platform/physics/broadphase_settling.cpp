#include "platform/physics/broadphase_settling.h"

#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace platform::physics_detail {
namespace {

// The library's intrusive stage lists (links[0] previous, links[1] next).
void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0]) {
        item->links[0]->links[1] = item->links[1];
    } else {
        list = item->links[1];
    }
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

// Positions 0 .. count-1 in bit-reversed order: far-apart objects first, then the gaps
// between them, like a breadth-first walk of a balanced tree.
std::vector<std::size_t> ScatteredOrder(std::size_t count) {
    unsigned bits = 0;
    while ((std::size_t{1} << bits) < count) ++bits;
    std::vector<std::size_t> order;
    order.reserve(count);
    for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
        std::size_t reversed = 0;
        for (unsigned b = 0; b < bits; ++b) {
            if (i & (std::size_t{1} << b)) reversed |= std::size_t{1} << (bits - 1 - b);
        }
        if (reversed < count) order.push_back(reversed);
    }
    return order;
}

// Inserts `proxies` into `tree`, scattered when the batch is large.
void Insert(btDbvt& tree, const std::vector<btDbvtProxy*>& proxies) {
    if (proxies.size() < OrderedBroadphase::kScatteredBatch) {
        for (btDbvtProxy* proxy : proxies)
            proxy->leaf = tree.insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
        return;
    }
    // In the scattered order each proxy would wait for memory: the proxies a few insertions
    // ahead are fetched while the tree takes the current one (the same insertions in the
    // same order).
    constexpr std::size_t kAhead = 8;
    const std::vector<std::size_t> order = ScatteredOrder(proxies.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) {
            const char* ahead = reinterpret_cast<const char*>(proxies[order[i + kAhead]]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(btDbvtProxy) - 1);
        }
        btDbvtProxy* proxy = proxies[order[i]];
        proxy->leaf = tree.insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
    }
}

// Records the pairs of a new object with the objects whose bounds it overlaps, as the
// library does when it creates an object.
struct NewPairCollector : btDbvt::ICollide {
    btDbvtBroadphase* broadphase = nullptr;
    btDbvtProxy* proxy = nullptr;
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other == proxy) return;
        broadphase->m_paircache->addOverlappingPair(proxy, other);
        ++broadphase->m_newpairs;
    }
};

}  // namespace

btBroadphaseProxy* OrderedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher* dispatcher) {
    (void)shapeType;
    (void)dispatcher;
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->stage = m_stageCurrent;
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = nullptr;
    ListAppend(proxy, m_stageRoots[m_stageCurrent]);
    _pending.push_back(proxy);
    return proxy;
}

void OrderedBroadphase::FlushPending() {
    if (_pending.empty()) return;
    std::vector<btDbvtProxy*> batch;
    batch.swap(_pending);
    Insert(m_sets[0], batch);
    if (m_deferedcollide) return;
    NewPairCollector collector;
    collector.broadphase = this;
    for (btDbvtProxy* proxy : batch) {
        // Each pair in the cache came with at least one offer counted, and this count only
        // grows until the next collide, so from here on it bounds the clean-up as before.
        if (_pairless && m_newpairs >= m_paircache->getNumOverlappingPairs() && _pairless(proxy)) continue;
        collector.proxy = proxy;
        const btDbvtVolume bounds = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
        m_sets[0].collideTV(m_sets[0].m_root, bounds, collector);
        m_sets[1].collideTV(m_sets[1].m_root, bounds, collector);
    }
}

bool OrderedBroadphase::TestMeets(const btBroadphaseProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax) {
    const auto& placed = static_cast<const btDbvtProxy&>(proxy);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (placed.leaf) return Intersect(placed.leaf->volume, bounds);
    return Intersect(btDbvtVolume::FromMM(placed.m_aabbMin, placed.m_aabbMax), bounds);
}

void OrderedBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    FlushPending();
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void OrderedBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    auto* queued = static_cast<btDbvtProxy*>(proxy);
    if (!queued->leaf) {
        // Still waiting for the tree (objects placed where they belong after creation, as a
        // level's objects are): it will enter with these bounds and find its pairs there.
        // Like a move, it joins the current stage.
        queued->m_aabbMin = aabbMin;
        queued->m_aabbMax = aabbMax;
        ListRemove(queued, m_stageRoots[queued->stage]);
        queued->stage = m_stageCurrent;
        ListAppend(queued, m_stageRoots[m_stageCurrent]);
        return;
    }
    FlushPending();
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void OrderedBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    FlushPending();
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
}

void OrderedBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    FlushPending();
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
}

void OrderedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    FlushPending();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void OrderedBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    const_cast<OrderedBroadphase*>(this)->FlushPending();
    btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
}

void OrderedBroadphase::resetPool(btDispatcher* dispatcher) {
    FlushPending();
    btDbvtBroadphase::resetPool(dispatcher);
}

void OrderedBroadphase::SettleRestingObjects() {
    FlushPending();
    constexpr int kStages = STAGECOUNT;
    // The stage the library's next collide moves into the fixed tree.
    const int stage = (m_stageCurrent + 1) % kStages;
    std::vector<btDbvtProxy*> staged;
    for (btDbvtProxy* proxy = m_stageRoots[stage]; proxy; proxy = proxy->links[1]) staged.push_back(proxy);
    if (staged.size() < kScatteredBatch) return;
    // The tree of new and moving objects holds exactly the objects of the dynamic stages; it
    // is rebuilt from those that stay.
    std::vector<btDbvtProxy*> staying;
    for (int other = 0; other < kStages; ++other) {
        if (other == stage) continue;
        for (btDbvtProxy* proxy = m_stageRoots[other]; proxy; proxy = proxy->links[1]) staying.push_back(proxy);
    }
    for (btDbvtProxy* proxy : staged) {
        ListRemove(proxy, m_stageRoots[stage]);
        ListAppend(proxy, m_stageRoots[kStages]);
        proxy->stage = kStages;
    }
    m_sets[0].clear();
    Insert(m_sets[0], staying);
    Insert(m_sets[1], staged);
    m_fixedleft = m_sets[1].m_leaves;
    m_needcleanup = true;
}

}  // namespace platform::physics_detail
