#include "platform/events/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Event, HandlersRunInOrderAndUnsubscribeRemovesExactlyOne) {
    platform::Event<int> event;
    std::vector<std::string> calls;
    auto tagged = [](char tag, int v) {
        std::string text(1, tag);
        text += std::to_string(v);
        return text;
    };
    auto a = event.Subscribe([&](int v) { calls.push_back(tagged('a', v)); });
    event.Subscribe([&](int v) { calls.push_back(tagged('b', v)); });
    event.Raise(1);
    event.Unsubscribe(a);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Event, SubscribingDuringRaiseWaitsForNextRaiseAndRemovalTakesEffectAtOnce) {
    platform::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; the real id is filled
    // in below, before the first raise.
    platform::SubscriptionId second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Raise();
    // The first handler subscribes another "late" during this raise too, but that one waits again,
    // so only one appears.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, ScopedSubscriptionLetsGoAndSurvivesTheEvent) {
    std::vector<int> seen;
    auto event = std::make_unique<platform::Event<int>>();
    {
        auto scoped = event->SubscribeScoped([&](int v) { seen.push_back(v); });
        event->Raise(1);
    }
    event->Raise(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    auto outlives = event->SubscribeScoped([&](int v) { seen.push_back(v); });
    event.reset();
    EXPECT_FALSE(outlives.active());
    outlives.Reset();  // must not touch the dead event
}

TEST(Event, HandlersLeavingOneByOneKeepTheRestInOrderAndLetGoOfWhatTheyHold) {
    // Many handlers leaving one after another (a big level's pickups): the ones left still
    // run in order, and a handler's captures go as it leaves, not when the slots are tidied.
    platform::Event<> event;
    std::vector<int> calls;
    std::vector<platform::SubscriptionId> ids;
    auto held = std::make_shared<int>(0);
    for (int i = 0; i < 10; ++i) {
        ids.push_back(event.Subscribe([&calls, i, held] { calls.push_back(i); }));
    }
    EXPECT_EQ(held.use_count(), 11);
    for (int i : {0, 2, 3, 5}) event.Unsubscribe(ids[static_cast<size_t>(i)]);
    EXPECT_EQ(held.use_count(), 7);
    event.Unsubscribe(ids[2]);  // twice: nothing more goes
    EXPECT_EQ(event.HandlerCount(), 6u);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 4, 6, 7, 8, 9}));
    for (int i : {1, 4, 6, 7, 8}) event.Unsubscribe(ids[static_cast<size_t>(i)]);
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{9}));
    EXPECT_EQ(held.use_count(), 2);
}

TEST(Event, ClearDuringRaiseStopsTheRestAndLetsGoOfTheHandlersAfterIt) {
    // The first handler clears the event in the middle of a raise: the second does not run,
    // both let go of their captures once the raise ends, and a later subscription runs alone.
    platform::Event<> event;
    std::vector<std::string> calls;
    auto held = std::make_shared<int>(0);
    event.Subscribe([&calls, &event, held] {
        calls.push_back("first");
        event.Clear();
    });
    event.Subscribe([&calls, held] { calls.push_back("second"); });
    EXPECT_EQ(held.use_count(), 3);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(event.HandlerCount(), 0u);
    event.Subscribe([&calls] { calls.push_back("later"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
}

}  // namespace
