// The object pool: copies made at start, growth by ten when it runs dry, reuse in
// least-recently-returned order, and no pool for a type it does not hold.

#include "shell/pool/pool_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"

namespace {

// Counts its own Pool and Drop calls, so a test can see how often a copy was handed out and taken
// back.
class Pooled : public platform::Component, public TavloCore::IPoolable {
public:
    int pooled = 0;
    int dropped = 0;
    void Pool() override { ++pooled; }
    void Drop() override {
        ++dropped;
        gameObject().SetActive(false);
    }
};
// Has no pool entry and is not an IPoolable, so a request for it finds nothing.
class NotPooled : public platform::Component {};

class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() {
        // The template registry is reached through static calls and outlives one fixture, so the
        // name is registered only if an earlier test has not done it.
        if (!platform::Templates::Has("PooledThing")) {
            platform::Templates::Register("PooledThing", [](platform::Scene& scene, platform::Transform* parent)
                                                             -> platform::GameObject& {
                auto& object = scene.CreateGameObject("PooledThing", parent);
                object.AddComponent<Pooled>();
                return object;
            });
        }
        // The entry has to be in the list before Initialize, which makes the three inactive copies
        // the tests start from.
        manager.poolObjectList.push_back(TavloCore::PoolObject::Of<Pooled>("PooledThing", 3));
        manager.Initialize();
    }
    TavloCore::PoolObject& pool() { return manager.poolObjectList.front(); }

    platform::Runtime runtime;
    // Must stay below runtime: members are built in declaration order, and this one is created
    // inside the runtime's scene.
    Game::PoolManager& manager = runtime.scene().CreateGameObject("PoolManager").AddComponent<Game::PoolManager>();
};

TEST_F(PoolManagerTest, HandingOutOneMoreThanThePoolHoldsGrowsItByTen) {
    EXPECT_EQ(pool().InactiveCount(), 3u);
    std::vector<Pooled*> out;
    // The first three calls use up the copies made at start. The fourth finds none and adds ten,
    // so 3 + 10 = 13 exist: 4 out and 9 waiting.
    for (int i = 0; i < 4; ++i) out.push_back(manager.GetObject<Pooled>());
    for (Pooled* p : out) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->gameObject().activeSelf());
        EXPECT_EQ(p->pooled, 1);
        EXPECT_EQ(p->transform().parent(), &manager.transform());
    }
    EXPECT_EQ(pool().ActiveCount(), 4u);
    EXPECT_EQ(pool().InactiveCount(), 9u);
    manager.Initialize();
    EXPECT_EQ(pool().ActiveCount() + pool().InactiveCount(), 13u) << "initializing again spawns nothing";
}

TEST_F(PoolManagerTest, AnObjectGivenBackIsReusedInTheOrderObjectsCameBack) {
    Pooled* a = manager.GetObject<Pooled>();
    Pooled* b = manager.GetObject<Pooled>();
    Pooled* c = manager.GetObject<Pooled>();
    // b goes back before a, so b is first in line. With c still out, handing out b and a empties
    // the pool again, and the third request has to grow it.
    manager.HideObject(*b);
    manager.HideObject(*a);
    EXPECT_EQ(b->dropped, 1);
    EXPECT_FALSE(b->gameObject().activeSelf()) << "the object hides itself in Drop";
    EXPECT_EQ(pool().ActiveCount(), 1u);
    EXPECT_EQ(manager.GetObject<Pooled>(), b) << "the least recently returned first";
    EXPECT_EQ(manager.GetObject<Pooled>(), a);
    EXPECT_NE(manager.GetObject<Pooled>(), c) << "the grown pool hands out a new copy";
}

TEST_F(PoolManagerTest, ATypeWithoutAPoolGetsNothing) {
    EXPECT_EQ(manager.GetObject<NotPooled>(), nullptr);
    Game::PoolManager empty;
    EXPECT_EQ(empty.GetObject<Pooled>(), nullptr);
}

}  // namespace
