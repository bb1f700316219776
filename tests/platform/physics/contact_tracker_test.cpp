// ContactTracker over many pairs at once: the pair table grows and shrinks while pairs start,
// continue, end and are swept through, and every pair keeps its own state.

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "platform/physics/contact_tracker.h"

namespace {

using platform::ContactPhase;
using platform::physics_detail::ContactSample;
using platform::physics_detail::ContactTracker;
using platform::physics_detail::TrackedEvent;

std::map<ContactPhase, int> CountPhases(const std::vector<TrackedEvent>& events) {
    std::map<ContactPhase, int> counts;
    for (const auto& e : events) ++counts[e.phase];
    return counts;
}

TEST(ContactTrackerMany, EveryPairKeepsItsOwnStateAsTheTableGrowsAndShrinks) {
    constexpr uint32_t kPairs = 300;
    ContactTracker tracker;
    std::vector<TrackedEvent> events;
    // Pairs (i, 1000 + i), reported with the higher handle first every other time.
    auto report = [&](uint32_t i) {
        const ContactSample sample{glm::vec3(float(i)), glm::vec3(0, 1, 0)};
        if (i % 2) {
            tracker.ReportTouching(1000 + i, i, false, sample);
        } else {
            tracker.ReportTouching(i, 1000 + i, false, sample);
        }
    };
    for (uint32_t i = 0; i < kPairs; ++i) report(i);
    tracker.FinishStep(events);
    EXPECT_EQ(CountPhases(events)[ContactPhase::Enter], int(kPairs));
    EXPECT_EQ(tracker.touchingCount(), kPairs);
    for (size_t k = 1; k < events.size(); ++k) {
        EXPECT_LT(std::tie(events[k - 1].colliderA, events[k - 1].colliderB),
                  std::tie(events[k].colliderA, events[k].colliderB));
    }
    EXPECT_EQ(events[7].colliderA, 7u);
    EXPECT_EQ(events[7].sample.normal, glm::vec3(0, -1, 0)) << "seen from the lower handle";

    // Only the pairs divisible by three go on; two sweeps pass new pairs.
    events.clear();
    for (uint32_t i = 0; i < kPairs; i += 3) report(i);
    tracker.ReportSwept(5000, 5001, ContactSample{});
    tracker.ReportSwept(3, 1003, ContactSample{});  // touching as well: counts as touching only
    tracker.FinishStep(events);
    auto counts = CountPhases(events);
    EXPECT_EQ(counts[ContactPhase::Stay], int(kPairs / 3));
    EXPECT_EQ(counts[ContactPhase::Exit], int(kPairs - kPairs / 3) + 1);
    EXPECT_EQ(counts[ContactPhase::Enter], 1);
    EXPECT_EQ(tracker.touchingCount(), kPairs / 3);
    for (uint32_t i = 0; i < kPairs; ++i) EXPECT_EQ(tracker.IsTouching(1000 + i, i), i % 3 == 0) << i;
    EXPECT_FALSE(tracker.IsTouching(5000, 5001));

    // Removing collider 1000 + 9 ends its pair at once; nothing else changes.
    events.clear();
    tracker.EndContactsOf([](uint32_t c) { return c == 1009; }, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].endedByRemoval);
    EXPECT_EQ(events[0].colliderA, 9u);
    EXPECT_EQ(tracker.touchingCount(), kPairs / 3 - 1);

    // Everything stops: one Exit per remaining pair, and the tracker is empty.
    events.clear();
    tracker.FinishStep(events);
    EXPECT_EQ(CountPhases(events)[ContactPhase::Exit], int(kPairs / 3 - 1));
    EXPECT_EQ(tracker.touchingCount(), 0u);
    events.clear();
    report(4);
    tracker.FinishStep(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactPhase::Enter);
}

}  // namespace
