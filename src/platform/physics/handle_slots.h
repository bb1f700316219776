#pragma once
// HandleSlots<Slot>: one slot per handle, for handles handed out in increasing order and
// never reused (physics bodies and colliders). The slot of handle h is found by its place,
// without hashing. Slots of handles below the oldest one still held are dropped once they
// are half the slots, so a long run that creates and removes colliders level after level
// keeps about as many slots as handles live at once, not one for every handle it ever gave out.
// Slot is a pointer type (raw or unique): empty slots are null.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::physics_detail {

template <class Slot>
class HandleSlots {
public:
    // The slot of `id`, or null when `id` has none (never added, or dropped).
    const Slot* Find(uint32_t id) const {
        return id >= _base && id - _base < _slots.size() ? &_slots[id - _base] : nullptr;
    }
    Slot* Find(uint32_t id) { return id >= _base && id - _base < _slots.size() ? &_slots[id - _base] : nullptr; }
    // The slot of `id`, which is above every handle given a slot before.
    Slot& Add(uint32_t id) {
        const size_t at = id - _base;
        if (_slots.size() <= at) _slots.resize(at + 1);
        return _slots[at];
    }
    // Empties the slot of `id` (if it has one) and drops the empty slots in front.
    void Clear(uint32_t id) {
        Slot* slot = Find(id);
        if (!slot) return;
        *slot = Slot{};
        while (_emptyFront < _slots.size() && !_slots[_emptyFront]) ++_emptyFront;
        if (_emptyFront < kMinDropped || _emptyFront * 2 < _slots.size()) return;
        _slots.erase(_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(_emptyFront));
        _base += static_cast<uint32_t>(_emptyFront);
        _emptyFront = 0;
    }
    // Calls visit(slot) for every slot that is not empty, in the order of their handles.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Slot& slot : _slots) {
            if (slot) visit(slot);
        }
    }

    // Slots held now, empty ones included (a measure of the table's memory).
    size_t slotCount() const { return _slots.size(); }

private:
    static constexpr size_t kMinDropped = 64;
    std::vector<Slot> _slots;  // _slots[i] is handle _base + i
    uint32_t _base = 0;
    size_t _emptyFront = 0;  // the first _emptyFront slots are empty (there may be more)
};

}  // namespace platform::physics_detail
