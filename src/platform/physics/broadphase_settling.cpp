#include "platform/physics/broadphase_settling.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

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

// Positions 0 .. count-1 visited in bit-reversed order: far-apart objects first, then the
// gaps between them, like a breadth-first walk of a balanced tree.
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

void InsertScattered(btDbvt& tree, const std::vector<btDbvtProxy*>& proxies) {
    for (std::size_t index : ScatteredOrder(proxies.size())) {
        btDbvtProxy* proxy = proxies[index];
        proxy->leaf = tree.insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
    }
}

}  // namespace

void SettleStagedProxies(btDbvtBroadphase& broadphase, std::size_t minBatch) {
    constexpr int kStages = btDbvtBroadphase::STAGECOUNT;
    // The stage the library's next collide moves into the fixed tree.
    const int stage = (broadphase.m_stageCurrent + 1) % kStages;
    std::vector<btDbvtProxy*> staged;
    for (btDbvtProxy* proxy = broadphase.m_stageRoots[stage]; proxy; proxy = proxy->links[1]) staged.push_back(proxy);
    if (staged.size() < minBatch) return;
    // The tree of new and moving objects holds exactly the proxies of the dynamic stages; it
    // is rebuilt from those that stay (it is as unbalanced as the fixed tree would become).
    std::vector<btDbvtProxy*> staying;
    for (int other = 0; other < kStages; ++other) {
        if (other == stage) continue;
        for (btDbvtProxy* proxy = broadphase.m_stageRoots[other]; proxy; proxy = proxy->links[1]) {
            staying.push_back(proxy);
        }
    }
    for (btDbvtProxy* proxy : staged) {
        ListRemove(proxy, broadphase.m_stageRoots[stage]);
        ListAppend(proxy, broadphase.m_stageRoots[kStages]);
        proxy->stage = kStages;
    }
    broadphase.m_sets[0].clear();
    InsertScattered(broadphase.m_sets[0], staying);
    InsertScattered(broadphase.m_sets[1], staged);
    broadphase.m_fixedleft = broadphase.m_sets[1].m_leaves;
    broadphase.m_needcleanup = true;
}

}  // namespace platform::physics_detail
