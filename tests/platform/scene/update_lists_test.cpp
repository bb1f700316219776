// Per-frame callbacks reach exactly the components that have them, in join order, however
// components come, go and change state; destruction in one flush sees earlier victims gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/recording_component.h"
#include "platform/scene/scene.h"

namespace {
using testing_support::Journal;
using testing_support::Recorder;

// Only Update of its own; Start, FixedUpdate and LateUpdate are the base forms.
class UpdateOnly : public platform::Component {
public:
    explicit UpdateOnly(Journal& journal) : _journal(&journal) {}
    void Update() override { _journal->push_back(gameObject().name() + ".Update"); }

private:
    Journal* _journal;
};

// What a Watcher saw of the object destroyed before it, written where the test keeps it (the
// watcher itself is gone by the time the test looks).
struct Seen {
    bool victimAlive = true;
    bool victimFound = true;
};

// Destroys another object from its OnDestroy and reports what it still sees of the first victim.
class Watcher : public platform::Component {
public:
    platform::Ref<platform::GameObject> earlierVictim;
    int32_t earlierVictimId = 0;
    platform::GameObject* next = nullptr;
    Seen* seen = nullptr;
    void OnDestroy() override {
        seen->victimAlive = static_cast<bool>(earlierVictim);
        seen->victimFound = gameObject().scene().FindByInstanceId(earlierVictimId) != nullptr;
        if (next) gameObject().scene().Destroy(*next);
    }
};

class UpdateListsTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    Journal journal;

    Journal Frame() {
        journal.clear();
        runtime.Step();
        return journal;
    }
};

TEST_F(UpdateListsTest, CallbacksFollowJoinOrderAndStateWhileIdleOnesDropOut) {
    auto& a = scene.CreateGameObject("a");
    a.AddComponent<UpdateOnly>(journal);
    auto& b = scene.CreateGameObject("b");
    auto& recorder = b.AddComponent<Recorder>(journal, "b");
    auto& c = scene.CreateGameObject("c");
    auto& cUpdate = c.AddComponent<UpdateOnly>(journal);
    journal.clear();

    Journal first = Frame();
    std::erase_if(first, [](const std::string& e) { return e.ends_with("FixedUpdate"); });
    EXPECT_EQ(first, (Journal{"b.Start", "a.Update", "b.Update", "c.Update", "b.LateUpdate"}));
    // Later frames: the same, without Start, however many frames pass.
    for (int i = 0; i < 3; ++i) {
        Journal frame = Frame();
        std::erase_if(frame, [](const std::string& e) { return e.ends_with("FixedUpdate"); });
        EXPECT_EQ(frame, (Journal{"a.Update", "b.Update", "c.Update", "b.LateUpdate"}));
    }

    cUpdate.SetEnabled(false);
    b.SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"a.Update"}));
    cUpdate.SetEnabled(true);
    b.SetActive(true);
    Journal back = Frame();
    std::erase_if(back, [](const std::string& e) { return e.ends_with("FixedUpdate"); });
    EXPECT_EQ(back, (Journal{"a.Update", "b.Update", "c.Update", "b.LateUpdate"}))
        << "re-enabled components keep their place in the order";

    scene.Destroy(recorder);
    auto& d = scene.CreateGameObject("d");
    d.AddComponent<UpdateOnly>(journal);
    Frame();
    EXPECT_EQ(Frame(), (Journal{"a.Update", "c.Update", "d.Update"}));
}

TEST_F(UpdateListsTest, ObjectsDestroyedEarlierInAFlushAreGoneForLaterCallbacks) {
    auto& victim = scene.CreateGameObject("victim");
    auto& first = scene.CreateGameObject("first");
    auto& watcher = first.AddComponent<Watcher>();
    auto& second = scene.CreateGameObject("second");
    auto& secondWatcher = second.AddComponent<Watcher>();
    auto& third = scene.CreateGameObject("third");
    watcher.earlierVictim.Reset(&victim);
    watcher.earlierVictimId = victim.GetInstanceID();
    watcher.next = &second;  // destroyed from first's OnDestroy, in the same flush
    secondWatcher.earlierVictim.Reset(&first);
    secondWatcher.earlierVictimId = first.GetInstanceID();
    secondWatcher.next = &third;
    Seen firstSaw, secondSaw;
    watcher.seen = &firstSaw;
    secondWatcher.seen = &secondSaw;
    platform::Ref<platform::GameObject> thirdRef(&third);
    runtime.Step();
    const size_t before = scene.objectCount();

    scene.Destroy(victim);
    scene.Destroy(first);
    scene.Destroy(victim);  // twice: once is enough
    scene.FlushDestroyed();
    EXPECT_FALSE(firstSaw.victimAlive);
    EXPECT_FALSE(firstSaw.victimFound);
    EXPECT_FALSE(secondSaw.victimAlive) << "the object whose OnDestroy queued this one";
    EXPECT_FALSE(secondSaw.victimFound);
    EXPECT_FALSE(thirdRef);
    EXPECT_EQ(scene.objectCount(), before - 4);
    runtime.Step();  // nothing left behind that a frame could touch
}

}  // namespace
