/*
 * Drives a scene through creation, frames, activation, destruction and loading, and compares what
 * its components were called with. Recorder components write "tag.Callback" entries into the
 * fixture's journal. Comparing the whole journal checks the order of the calls as well as the
 * absence of extra ones. Tests often clear it after setup so that only the step under test is
 * left. Destruction takes effect in Step or FlushDestroyed, not in Destroy itself.
 */
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/ref.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/templates.h"
#include "platform/scene/recording_component.h"

namespace {
using testing_support::Journal;
using testing_support::Recorder;

class SceneTest : public ::testing::Test {
protected:
    platform::Runtime runtime;
    // Bound to the runtime's own scene, so runtime has to be declared above it.
    platform::Scene& scene = runtime.scene();
    Journal journal;
};

TEST_F(SceneTest, LifecycleOrderFromCreationToDestruction) {
    auto& object = scene.CreateGameObject("a");
    object.AddComponent<Recorder>(journal, "a");
    // On an active object both callbacks have run by the time AddComponent returns.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate"}))
        << "Start runs on the first frame; FixedUpdate only once Start has run";
    journal.clear();
    scene.Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destruction is deferred";
    // The doomed object still takes part in this whole frame, now including FixedUpdate, and is
    // taken down only after LateUpdate.
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, ObjectsCreatedDuringUpdateJoinNextFrame) {
    struct Spawner : platform::Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without the flag every further frame would add another child and spoil the second
            // comparison.
            if (spawned) return;
            spawned = true;
            gameObject().scene().CreateGameObject("child").AddComponent<Recorder>(*journal, "c");
        }
    };
    auto& spawner = scene.CreateGameObject("spawner").AddComponent<Spawner>();
    // Set after AddComponent, so it is still null during Awake; the first Update comes later, in
    // Step.
    spawner.journal = &journal;
    runtime.Step();
    // The child is awake and enabled at once, but its Start and Update wait for the next frame
    // even though the spawning frame is still under way.
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    journal.clear();
    runtime.Step();
    EXPECT_EQ(journal, (Journal{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(SceneTest, SetActivePropagatesToChildrenParentFirst) {
    auto& parent = scene.CreateGameObject("p");
    auto& child = scene.CreateGameObject("c", &parent.transform());
    parent.AddComponent<Recorder>(journal, "p");
    child.AddComponent<Recorder>(journal, "c");
    // Drops the Awake and OnEnable entries from the setup.
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent. That is why
    // reactivating the parent alone brings it back, with OnEnable but no second Awake.
    EXPECT_TRUE(child.activeSelf());
    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(SceneTest, AwakeWaitsForFirstActivationAndDisabledComponentStillAwakes) {
    auto& object = scene.CreateGameObject("o");
    // Deactivated before the component is added, so AddComponent calls nothing yet.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, "o");
    EXPECT_TRUE(journal.empty());
    // Awake depends on the object being active, OnEnable on the component being enabled as well.
    // Activating the object therefore yields Awake alone.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"o.Awake"}));
    recorder.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"o.Awake", "o.OnEnable"}));
}

TEST_F(SceneTest, BuildScopeRunsAwakeAfterTheWholeTreeExists) {
    // Added before the Recorder it looks for. If Awake ran straight from AddComponent, as it does
    // outside a template, the sibling would not exist yet.
    struct NeedsSibling : platform::Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
    };
    platform::Templates::Register("pair", [&](platform::Scene& s, platform::Transform* parent) -> platform::GameObject& {
        auto& o = s.CreateGameObject("pair", parent);
        o.AddComponent<NeedsSibling>();
        o.AddComponent<Recorder>(journal, "r");
        return o;
    });
    platform::GameObject* made = platform::Templates::Instantiate("pair");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetComponent<NeedsSibling>()->sawSibling);
    // An unknown name gives null instead of an error.
    EXPECT_EQ(platform::Templates::Instantiate("no such template"), nullptr);
}

TEST_F(SceneTest, FindFirstSkipsInactiveAndDoomedObjectsAndRefSeesDestruction) {
    auto& first = scene.CreateGameObject("first");
    auto& firstRecorder = first.AddComponent<Recorder>(journal, "1");
    auto& second = scene.CreateGameObject("second");
    auto& secondRecorder = second.AddComponent<Recorder>(journal, "2");
    EXPECT_EQ(scene.FindFirst<Recorder>(), &firstRecorder);
    first.SetActive(false);
    EXPECT_EQ(scene.FindFirst<Recorder>(), &secondRecorder);
    // Made active again so that the next search can skip it only because it is being destroyed.
    first.SetActive(true);
    // A Ref follows the component's lifetime: it stays true while destruction is pending and turns
    // false once the frame has carried it out.
    platform::Ref<Recorder> ref(&firstRecorder);
    scene.Destroy(first);
    EXPECT_EQ(scene.FindFirst<Recorder>(), &secondRecorder) << "an object being destroyed is not found";
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    runtime.Step();
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DestroyingParentDestroysChildrenAndComponentDestroyKeepsObject) {
    auto& parent = scene.CreateGameObject("p");
    auto& child = scene.CreateGameObject("c", &parent.transform());
    child.AddComponent<Recorder>(journal, "c");
    auto& other = scene.CreateGameObject("o");
    auto& doomed = other.AddComponent<Recorder>(journal, "o");
    platform::Ref<platform::GameObject> childRef(&child);
    journal.clear();
    scene.Destroy(parent);
    scene.Destroy(doomed);
    // Carries out the pending destruction without a frame, so no Update entries get in between.
    // The journal follows the order of the Destroy calls.
    scene.FlushDestroyed();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnDestroy", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_EQ(other.GetComponent<Recorder>(), nullptr);
    // Destroying a component leaves its object in the scene, still to be found by name.
    EXPECT_EQ(scene.FindByName("o"), &other);
}

TEST_F(SceneTest, CallbackErrorsAreContainedAndFatalErrorsRecorded) {
    struct Throws : platform::Component {
        void Awake() override { throw platform::FatalError("Level Manager cannot be null"); }
    };
    // Awake throws inside this AddComponent call. The scene catches it, so the test goes on to the
    // next line and the other object runs normally.
    scene.CreateGameObject("bad").AddComponent<Throws>();
    auto& ok = scene.CreateGameObject("ok").AddComponent<Recorder>(journal, "ok");
    runtime.Step();
    // The message of a FatalError is kept on the scene, where it can be read after the frame.
    EXPECT_EQ(scene.fatalError(), "Level Manager cannot be null");
    EXPECT_TRUE(ok.isActiveAndEnabled());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "ok.Update"), journal.end());
}

TEST_F(SceneTest, SceneLoadKeepsPersistentObjectsAndRebuilds) {
    int builds = 0;
    platform::SceneLoader::Register("TestScene", [&](platform::Scene& s) {
        ++builds;
        s.CreateGameObject("level").AddComponent<Recorder>(journal, "level");
    });
    auto& keeper = scene.CreateGameObject("keeper");
    keeper.AddComponent<Recorder>(journal, "keeper");
    // Marks the object to survive the load; loser is the counterpart without the mark.
    scene.DontDestroyOnLoad(keeper);
    auto& loser = scene.CreateGameObject("loser");
    platform::Ref<platform::GameObject> loserRef(&loser);
    ASSERT_TRUE(runtime.sceneLoader().LoadScene("TestScene"));
    // The refused name must not disturb the load accepted just before: after the step TestScene is
    // active and was built exactly once.
    EXPECT_FALSE(runtime.sceneLoader().LoadScene("Nope"));
    runtime.Step();
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(loserRef);
    EXPECT_NE(scene.FindByName("keeper"), nullptr);
    EXPECT_NE(scene.FindByName("level"), nullptr);
    EXPECT_EQ(runtime.sceneLoader().activeSceneName(), "TestScene");
}

TEST(Transform, WorldPoseComposesThroughParents) {
    platform::Runtime runtime;
    auto& parent = runtime.scene().CreateGameObject("p");
    auto& child = runtime.scene().CreateGameObject("c", &parent.transform());
    parent.transform().SetPosition({10, 0, 0});
    // Angles are in degrees. A quarter turn about y takes the child's local +z to world +x, so (0,
    // 0, 1) ends up at (10 + 1, 0, 0).
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 1});
    const glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    // With true the world pose is kept, so the local position has to change from (0, 0, 1) to (11,
    // 0, 0).
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 11.0f, 1e-5f);
}

}  // namespace
