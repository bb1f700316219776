/*
 * Keeps one entry per collider pair and compares its state in this step with the last to produce
 * contact events. During a step, reports set flags on the entries through Touch; FinishStep turns
 * the flags into events, carries the touching state over and drops pairs that no longer touch.
 * EndContactsOf cuts contacts short when colliders go away. Entries lie densely in a vector, and a
 * hash table of positions finds them, so whatever removes or moves entries has to rebuild that
 * table.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

namespace platform::physics_detail {

namespace {

// The mask keeps just the low bits, while the key holds the lower handle in its upper half. Mixing
// brings those bits down; without it, all pairs with the same higher handle would start at the
// same slot. The mask must be a power of two minus one.
size_t SlotOf(uint64_t key, size_t mask) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & mask;
}

}  // namespace

// Linear probing from the hashed slot, wrapping at the end. The loop ends only because the table
// keeps free slots, which the growth rule in Touch ensures. The entry must not be in the table
// yet.
void ContactTracker::Place(size_t entryIndex) {
    const size_t mask = _slots.size() - 1;
    const Entry& e = _entries[entryIndex];
    size_t slot = SlotOf(Key(e.a, e.b), mask);
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<uint32_t>(entryIndex + 1);
}

void ContactTracker::Reindex(size_t slotCount) {
    _slots.assign(slotCount, 0);
    for (size_t i = 0; i < _entries.size(); ++i) Place(i);
}

// Expects the lower handle first; callers swap if needed. An empty slot ends the search, which is
// valid because slots are never emptied one by one: removal rebuilds the whole table.
const ContactTracker::Entry* ContactTracker::Find(uint32_t a, uint32_t b) const {
    if (_slots.empty()) return nullptr;
    const size_t mask = _slots.size() - 1;
    for (size_t slot = SlotOf(Key(a, b), mask); _slots[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& e = _entries[_slots[slot] - 1];
        if (e.a == a && e.b == b) return &e;
    }
    return nullptr;
}

template <class Keep>
void ContactTracker::KeepOnly(Keep&& keep) {
    const size_t before = _entries.size();
    // Erasing shifts later entries down, so the positions in the table are stale until Reindex
    // runs. `keep` is called once per entry, which EndContactsOf relies on to emit its events.
    std::erase_if(_entries, [&](const Entry& e) { return !keep(e); });
    if (_slots.empty()) return;
    size_t slotCount = _slots.size();
    while (slotCount > 64 && _entries.size() * 8 < slotCount) slotCount /= 2;
    // The same entries in the same slots: the index stands as it is.
    if (_entries.size() == before && slotCount == _slots.size()) return;
    // The table halves while under an eighth full, down to 64 slots: 10 entries in 512 slots end
    // up with 64. After a halving it is still less than a quarter full, so it does not grow again
    // at once.
    Reindex(slotCount);
}

// The returned reference holds until the next new pair, which may reallocate the entries.
ContactTracker::Entry& ContactTracker::Touch(uint32_t first, uint32_t second, const ContactSample& sample) {
    const bool swap = second < first;
    const uint32_t a = swap ? second : first;
    const uint32_t b = swap ? first : second;
    Entry* entry = const_cast<Entry*>(Find(a, b));
    if (!entry) {
        Entry added;
        added.a = a;
        added.b = b;
        _entries.push_back(added);
        // At most half the slots in use keeps the probes short.
        if (_entries.size() * 2 > _slots.size()) {
            // Reindex places the new entry along with the others. The table starts at 64 slots and
            // doubles when the 33rd pair arrives.
            Reindex(std::max<size_t>(64, _slots.size() * 2));
        } else {
            Place(_entries.size() - 1);
        }
        entry = &_entries.back();
    }
    entry->sample = sample;
    // Samples point from `second` towards `first`, stored ones from B towards A. For first 7 and
    // second 3, A is 3, so the normal is reversed.
    if (swap) entry->sample.normal = -sample.normal;
    return *entry;
}

void ContactTracker::ReportTouching(uint32_t first, uint32_t second, bool isTrigger,
                                    const ContactSample& sample, bool reportStay) {
    Entry& entry = Touch(first, second, sample);
    entry.isTrigger = isTrigger;
    entry.touchingNow = true;
    // A pair may be reported several times in a step; one report that wants Stay is enough.
    entry.reportStay = entry.reportStay || reportStay;
}

void ContactTracker::ReportSwept(uint32_t first, uint32_t second, const ContactSample& sample) {
    if (TouchesAtStepEnd(first, second)) return;  // keep the end-of-step sample
    Entry& entry = Touch(first, second, sample);
    entry.isTrigger = true;
    // Only marks the pair. If a touching report follows in the same step, FinishStep tests that
    // first and the sweep adds nothing.
    entry.swept = true;
}

void ContactTracker::FinishStep(std::vector<TrackedEvent>& out) {
    const size_t firstNew = out.size();
    auto emit = [&](const Entry& e, ContactPhase phase) {
        out.push_back(TrackedEvent{phase, e.a, e.b, e.isTrigger, false, e.sample});
    };
    for (Entry& e : _entries) {
        if (e.touchingNow) {
            if (!e.wasTouching) {
                emit(e, ContactPhase::Enter);
            } else if (e.reportStay) {
                emit(e, ContactPhase::Stay);
            }
        } else if (e.wasTouching) {
            // Tested before the sweep: a pair that touched before and was swept while leaving
            // gives a lone Exit.
            emit(e, ContactPhase::Exit);
        } else if (e.swept) {
            emit(e, ContactPhase::Enter);
            emit(e, ContactPhase::Exit);
        }
        // This step's result becomes the next step's "before", and the other flags start clean, so
        // a pair not reported next step counts as ended.
        e.wasTouching = e.touchingNow;
        e.touchingNow = false;
        e.swept = false;
        e.reportStay = false;
    }
    KeepOnly([](const Entry& e) { return e.wasTouching; });
    // Sorts just the events added by this call; those already in `out` keep their place.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(firstNew), out.end(),
                     [](const TrackedEvent& l, const TrackedEvent& r) {
                         return std::tie(l.colliderA, l.colliderB, l.phase) <
                                std::tie(r.colliderA, r.colliderB, r.phase);
                     });
}

void ContactTracker::EndContactsOf(const std::function<bool(uint32_t)>& isGone,
                                   std::vector<TrackedEvent>& out) {
    const size_t firstNew = out.size();
    KeepOnly([&](const Entry& e) {
        if (!isGone(e.a) && !isGone(e.b)) return true;
        // A pair first reported in the unfinished step has had no Enter yet, so it is forgotten
        // without an Exit.
        if (e.wasTouching)
            out.push_back(TrackedEvent{ContactPhase::Exit, e.a, e.b, e.isTrigger, true, e.sample});
        return false;
    });
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(firstNew), out.end(),
              [](const TrackedEvent& l, const TrackedEvent& r) {
                  return std::tie(l.colliderA, l.colliderB) < std::tie(r.colliderA, r.colliderB);
              });
}

// Answers for the last finished step; reports of the running step do not show until FinishStep.
bool ContactTracker::IsTouching(uint32_t first, uint32_t second) const {
    const Entry* e = second < first ? Find(second, first) : Find(first, second);
    return e && e->wasTouching;
}

bool ContactTracker::TouchesAtStepEnd(uint32_t first, uint32_t second) const {
    const Entry* e = second < first ? Find(second, first) : Find(first, second);
    return e && e->touchingNow;
}

size_t ContactTracker::touchingCount() const {
    size_t count = 0;
    // Counts flags rather than entries, since during a step the list also holds pairs that are new
    // or merely swept.
    for (const Entry& e : _entries) count += e.wasTouching ? 1 : 0;
    return count;
}

}  // namespace platform::physics_detail
