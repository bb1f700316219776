#pragma once
// SimpleTriggerSet: the trigger colliders that the world keeps out of the physics library
// (ColliderDesc::metBySpheresOnly), each with its bounds in world space, looked up by the
// bounds of a moving sphere or of its sweep. Internal to the physics module.
//
// The bounds are those the library's broadphase would hold for the collider as a trigger
// object (see PlaceOutOfLibrary: its shape's bounds as it enters, widened by the contact
// threshold once placed), so a lookup finds exactly the colliders that the broadphase would
// offer for the same bounds, and pairs within touching distance but apart by their bounds
// stay unseen as they do in the library. (The library's tree may hold the bounds of an
// object moved again while it counts as moving a few centimetres wider for a while; a trigger
// met by spheres only is made where it stays.) Lookups visit in no particular order: the world's
// contacts do not depend on it (the tracker sorts them).

#include <cstddef>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace platform::physics_detail {

struct ColliderRecord;

class SimpleTriggerSet {
public:
    // Adds or re-bounds `collider` (its simpleSlot says where it is).
    void Place(ColliderRecord& collider, const glm::vec3& low, const glm::vec3& high);
    void Remove(ColliderRecord& collider);
    // The bounds `collider` was placed with (low, high); it must be in the set.
    std::pair<glm::vec3, glm::vec3> BoundsOf(const ColliderRecord& collider) const;
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }

    // False when no collider's bounds meet [low, high], found without looking at each: the box
    // misses the bounds around them all (a ball between a stage's awake rows, most of its
    // steps). True says only that one may.
    bool MayMeet(const glm::vec3& low, const glm::vec3& high) const {
        if (_unionStale) RefreshUnion();
        return !Apart(_unionLow, _unionHigh, low, high);
    }

    // Calls visit(ColliderRecord&) for every collider whose bounds meet [low, high] (touching
    // bounds count). The axes are compared z first: a stage's rows stand across its path, which
    // runs along z, so most rows are told apart by their first comparison.
    template <class Visit>
    void ForEachMeeting(const glm::vec3& low, const glm::vec3& high, Visit&& visit) const {
        if (!MayMeet(low, high)) return;
        for (const Entry& e : _entries) {
            if (Apart(e.low, e.high, low, high)) continue;
            visit(*e.collider);
        }
    }

private:
    static bool Apart(const glm::vec3& aLow, const glm::vec3& aHigh, const glm::vec3& bLow,
                      const glm::vec3& bHigh) {
        return aLow.z > bHigh.z || aHigh.z < bLow.z || aLow.x > bHigh.x || aHigh.x < bLow.x ||
               aLow.y > bHigh.y || aHigh.y < bLow.y;
    }
    // Works out the bounds of all the colliders' bounds again (after one went or shrank).
    void RefreshUnion() const;

    struct Entry {
        glm::vec3 low;
        glm::vec3 high;
        ColliderRecord* collider;
    };
    std::vector<Entry> _entries;
    // The bounds of every collider's bounds; worked out again when stale.
    mutable glm::vec3 _unionLow{0.0f}, _unionHigh{0.0f};
    mutable bool _unionStale = true;
};

}  // namespace platform::physics_detail
