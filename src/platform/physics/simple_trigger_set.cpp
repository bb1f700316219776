/*
 * Keeps colliders' bounds in a packed, unordered array, with each collider's simpleSlot as its
 * index there, so changes need no search; the union is rebuilt only when a query finds it stale.
 */
#include "platform/physics/simple_trigger_set.h"

#include <limits>

#include "platform/physics/physics_world_impl.h"

namespace platform::physics_detail {

void SimpleTriggerSet::Place(ColliderRecord& collider, const glm::vec3& low, const glm::vec3& high) {
    if (collider.simpleSlot == SIZE_MAX) {
        collider.simpleSlot = _entries.size();
        _entries.push_back(Entry{low, high, &collider});
        // A new collider only widens the union.
        if (!_unionStale) {
            _unionLow = glm::min(_unionLow, low);
            _unionHigh = glm::max(_unionHigh, high);
        }
        return;
    }
    Entry& entry = _entries[collider.simpleSlot];
    entry.low = low;
    entry.high = high;
    // The old bounds may have set an edge of the union, which min and max alone cannot pull back
    // in.
    _unionStale = true;
}

void SimpleTriggerSet::RefreshUnion() const {
    // Starts inverted, so an empty set is apart from every finite box.
    _unionLow = glm::vec3(std::numeric_limits<float>::infinity());
    _unionHigh = -_unionLow;
    for (const Entry& e : _entries) {
        _unionLow = glm::min(_unionLow, e.low);
        _unionHigh = glm::max(_unionHigh, e.high);
    }
    _unionStale = false;
}

std::pair<glm::vec3, glm::vec3> SimpleTriggerSet::BoundsOf(const ColliderRecord& collider) const {
    const Entry& entry = _entries[collider.simpleSlot];
    return {entry.low, entry.high};
}

void SimpleTriggerSet::Remove(ColliderRecord& collider) {
    if (collider.simpleSlot == SIZE_MAX) return;
    Entry& slot = _entries[collider.simpleSlot];
    slot = _entries.back();
    // Precedes the reset to SIZE_MAX: when the last entry is removed, slot.collider is `collider`
    // itself.
    slot.collider->simpleSlot = collider.simpleSlot;
    _entries.pop_back();
    collider.simpleSlot = SIZE_MAX;
    _unionStale = true;
}

}  // namespace platform::physics_detail
