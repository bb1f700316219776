#pragma once
// ContactTracker: turns "which collider pairs touch after this step" into enter, stay and
// exit events. Knows nothing about the physics library; the world reports, for every
// step, the pairs that touch at the end of it and the trigger pairs that a moving
// collider swept through during it.
//
// Per pair and step:
//   touching now, not before            -> Enter
//   touching now and before             -> Stay (unless the report asked for quiet)
//   not touching now, touching before   -> Exit
//   not touching before or now, swept   -> Enter then Exit in the same step
// A pair is keyed by its two collider handles; side A is the lower one.

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/physics_types.h"

namespace platform::physics_detail {

struct ContactSample {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from B towards A
};

struct TrackedEvent {
    ContactPhase phase = ContactPhase::Enter;
    uint32_t colliderA = 0;
    uint32_t colliderB = 0;
    bool isTrigger = false;
    bool endedByRemoval = false;
    ContactSample sample;
};

class ContactTracker {
public:
    // The pair touches at the end of the current step. `reportStay` false keeps an ongoing
    // contact quiet (both sides asleep or static) without ending it. The sample is taken as
    // seen from `first` (normal from `second` towards `first`).
    void ReportTouching(uint32_t first, uint32_t second, bool isTrigger, const ContactSample& sample,
                        bool reportStay = true);
    // A trigger pair was passed through during the current step.
    void ReportSwept(uint32_t first, uint32_t second, const ContactSample& sample);

    // Closes the step: appends its events to `out`, ordered by pair, Enter before Exit.
    void FinishStep(std::vector<TrackedEvent>& out);

    // Ends at once every contact of a collider for which `isGone` holds; appends one Exit
    // (endedByRemoval) per pair that was touching and forgets the pairs.
    void EndContactsOf(const std::function<bool(uint32_t)>& isGone, std::vector<TrackedEvent>& out);

    bool IsTouching(uint32_t first, uint32_t second) const;
    // True when the pair was reported touching at the end of the current step (a sweep
    // through it then adds nothing).
    bool TouchesAtStepEnd(uint32_t first, uint32_t second) const;
    size_t touchingCount() const;
    // Calls visit(colliderA, colliderB, isTrigger, sample) for every pair touching after the
    // last finished step.
    template <class Visit>
    void ForEachTouching(Visit&& visit) const {
        for (const Entry& entry : _entries) {
            if (entry.wasTouching) visit(entry.a, entry.b, entry.isTrigger, entry.sample);
        }
    }

private:
    struct Entry {
        uint32_t a = 0;
        uint32_t b = 0;
        bool isTrigger = false;
        bool wasTouching = false;
        bool touchingNow = false;
        bool swept = false;
        bool reportStay = false;
        ContactSample sample;
    };
    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
    Entry& Touch(uint32_t first, uint32_t second, const ContactSample& sample);
    // The pair's entry (lower handle first), or null.
    const Entry* Find(uint32_t a, uint32_t b) const;
    // Keeps the entries for which `keep` holds, in order, and re-indexes them.
    template <class Keep>
    void KeepOnly(Keep&& keep);
    void Reindex(size_t slotCount);
    void Place(size_t entryIndex);

    // Pairs are stored densely; an open-addressing table of entry index + 1 (0: empty slot)
    // finds them. Entries only go away in FinishStep and EndContactsOf, which rebuild the
    // table, so steady steps do not allocate.
    std::vector<Entry> _entries;
    std::vector<uint32_t> _slots;
};

}  // namespace platform::physics_detail
