/*
 * Checks the manager that makes copies of named templates, and the CloneObject handle that makes
 * and destroys copies by template name. Each test starts with an empty locator and a new manager
 * in its own runtime. Copies are held through Refs, which turn false once the object is destroyed,
 * and time moves only when the runtime is stepped.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene/templates.h"
#include "shell/locator/singleton.h"
#include "shell/pool/instantiate_manager.h"

namespace {

void RegisterSpark() {
    // Templates outlive a single test while the fixture constructor runs for each, so the name is
    // registered just once.
    if (platform::Templates::Has("TestSpark")) return;
    platform::Templates::Register("TestSpark", [](platform::Scene& scene, platform::Transform* parent)
                                                   -> platform::GameObject& {
        return scene.CreateGameObject("TestSpark", parent);
    });
}

class InstantiateManagerTest : public ::testing::Test {
protected:
    InstantiateManagerTest() {
        // Drops anything cached by an earlier test before the new manager is created.
        TavloCore::Singleton::RemoveAll();
        RegisterSpark();
        manager = &runtime.scene().CreateGameObject("InstantiateManager").AddComponent<Game::InstantiateManager>();
        manager->prefabList = {"TestSpark"};
    }
    ~InstantiateManagerTest() override { TavloCore::Singleton::RemoveAll(); }
    void StepSeconds(double seconds) {
        // The 1e-6 in the loop below absorbs rounding in the summed clock, which could otherwise
        // cost one extra step.
        const double until = runtime.clock().time() + seconds;
        while (runtime.clock().time() + 1e-6 < until) runtime.Step();
    }

    platform::Runtime runtime;
    // Not owned here: the component belongs to the runtime's scene.
    Game::InstantiateManager* manager = nullptr;
};

TEST_F(InstantiateManagerTest, CopiesAreTrackedTimedOrFreeAsAsked) {
    runtime.Step();
    // The second argument picks the lifetime: false keeps the copy tracked until it is destroyed
    // on request, true destroys it after the given seconds, and nullptr leaves it to the caller.
    platform::Ref<platform::GameObject> kept(manager->GetClone("TestSpark", false));
    platform::Ref<platform::GameObject> timed(manager->GetClone("TestSpark", true, 1.0f));
    platform::Ref<platform::GameObject> free(manager->GetClone("TestSpark", nullptr));
    ASSERT_TRUE(kept && timed && free);
    EXPECT_TRUE(manager->Tracks(kept->GetInstanceID()));
    EXPECT_FALSE(manager->Tracks(timed->GetInstanceID())) << "a timed copy is untracked at once";
    EXPECT_FALSE(manager->Tracks(free->GetInstanceID()));
    // The two waits bracket the one second lifetime: the copy is alive at 0.9 and gone by 1.1.
    StepSeconds(0.9);
    EXPECT_TRUE(timed);
    StepSeconds(0.2);
    EXPECT_FALSE(timed) << "destroyed after its second";
    manager->DestroyClone(free->GetInstanceID());
    runtime.Step();
    EXPECT_TRUE(free) << "an untracked copy is not the manager's to destroy";
    // Reaches tracked copies only, here just kept, and leaves the tracking table empty.
    manager->DestroyAllClones();
    runtime.Step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(manager->trackedCount(), 0u);
}

TEST_F(InstantiateManagerTest, AnUnknownNameLogsAndGivesNothing) {
    // Capture must start before the call, since the message is written during the lookup.
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager->GetClone("Nope", false), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Prefab dictionary doesn't contains key: Nope"),
              std::string::npos);
}

TEST_F(InstantiateManagerTest, ACloneHandleDestroysOnlyTheCopyItMade) {
    runtime.Step();
    Game::CloneObject none("TestSpark");
    none.DestroyClone();  // nothing made yet: nothing happens
    Game::CloneObject handle("TestSpark");
    platform::Ref<platform::GameObject> clone(handle.GetEventDependentClone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(handle.CloneInstanceID(), clone->GetInstanceID());
    handle.DestroyClone();
    runtime.Step();
    EXPECT_FALSE(clone);
    // The handle can be used again after its copy was destroyed. Three different coordinates would
    // expose swapped axes, and the 0.6 second wait outlasts the 0.5 second lifetime.
    platform::Ref<platform::GameObject> placed(handle.GetTimeDependentClone({1.0f, 2.0f, 3.0f}, 0.5f));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    StepSeconds(0.6);
    EXPECT_FALSE(placed);
}

}  // namespace
