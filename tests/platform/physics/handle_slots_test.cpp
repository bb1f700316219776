#include "platform/physics/handle_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::physics_detail {
namespace {

const int* Held(const HandleSlots<const int*>& slots, uint32_t id) {
    const int* const* slot = slots.Find(id);
    return slot ? *slot : nullptr;
}

// Levels come and go: each creates colliders and removes them when it ends, while a few
// stay for the whole run. Handles are never reused, yet the table keeps about as many slots
// as handles live at once (not one for every handle ever given out).
TEST(HandleSlotsTest, SlotsOfHandlesThatWentAreDroppedAndTheLiveOnesStayFound) {
    HandleSlots<const int*> slots;
    int values[3] = {10, 20, 30};
    uint32_t next = 1;
    for (int level = 0; level < 200; ++level) {
        const uint32_t first = next;
        for (int i = 0; i < 100; ++i) slots.Add(next++) = &values[i % 3];
        for (uint32_t id = first; id < next; ++id) slots.Clear(id);
    }
    EXPECT_LE(slots.slotCount(), 256u);
    EXPECT_EQ(Held(slots, 1), nullptr);
    EXPECT_EQ(Held(slots, next - 1), nullptr);

    const uint32_t older = next++;
    const uint32_t newer = next++;
    slots.Add(older) = &values[0];
    slots.Add(newer) = &values[1];
    for (int i = 0; i < 1000; ++i) {
        const uint32_t passing = next++;
        slots.Add(passing) = &values[2];
        slots.Clear(passing);
    }
    slots.Clear(older);
    EXPECT_EQ(Held(slots, older), nullptr);
    EXPECT_EQ(Held(slots, newer), &values[1]);
    std::vector<const int*> held;
    slots.ForEach([&](const int* value) { held.push_back(value); });
    EXPECT_EQ(held, (std::vector<const int*>{&values[1]}));
    // The one held back the slots behind it; once it goes, they all go.
    slots.Clear(newer);
    EXPECT_EQ(slots.slotCount(), 0u);
    slots.Add(next) = &values[0];
    EXPECT_EQ(Held(slots, next), &values[0]);
}

}  // namespace
}  // namespace platform::physics_detail
