/*
 * Checks the service locator, the object registry with its list tracker, and the handler that
 * instantiates manager templates. The locator finds components in the scene or creates plain
 * objects, initializes them and caches them by type. The registry keeps objects by type and id,
 * and the tracker holds its own copy of one type's list. Locator and registry are reached through
 * static calls and share their state across tests, so their fixtures clear it before and after
 * each one.
 */
#include "shell/locator/singleton.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/locator/tavlo_object_list_tracker.h"

namespace {
using TavloCore::Singleton;

struct CountingManager : platform::Component, TavloCore::IInitializable {
    int initializeCount = 0;
    void Initialize() override { ++initializeCount; }
};

// Asks the locator for another service from inside its own Initialize, which makes the lookup
// nested.
struct DependentManager : platform::Component, TavloCore::IInitializable {
    CountingManager* dependency = nullptr;
    void Initialize() override { dependency = Singleton::Get<CountingManager>(); }
};

// Not a component, so the locator creates it instead of searching the scene. The static counter
// spans instances and is not reset by RemoveAll, so a test must zero it first.
struct PlainService : TavloCore::IInitializable {
    static inline int constructed = 0;
    int initializeCount = 0;
    PlainService() { ++constructed; }
    void Initialize() override { ++initializeCount; }
};

// The flag is static because Initialize runs inside Get, before a test could reach the instance to
// configure it.
struct FailingService : TavloCore::IInitializable {
    static inline bool fail = true;
    void Initialize() override {
        if (fail) throw std::runtime_error("not ready");
    }
};

// Abstract, so it serves both as a key for registered implementations and as a type the locator
// cannot create.
struct IBinder {
    virtual ~IBinder() = default;
    virtual int Order() const = 0;
};
struct FirstBinder : IBinder {
    int Order() const override { return 1; }
};
struct SecondBinder : IBinder {
    int Order() const override { return 2; }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Singleton::RemoveAll(); }
    // TearDown runs before the runtime member is destroyed, so the entries for its scene objects
    // are dropped while the scene still exists.
    void TearDown() override { Singleton::RemoveAll(); }
    platform::Runtime runtime;
};

TEST_F(SingletonTest, SceneLookupCachesAndInitializesOnce) {
    auto& manager = runtime.scene().CreateGameObject("m").AddComponent<CountingManager>();
    EXPECT_EQ(Singleton::Get<CountingManager>(), &manager);
    EXPECT_EQ(Singleton::Get<CountingManager>(), &manager);
    EXPECT_EQ(manager.initializeCount, 1);
}

TEST_F(SingletonTest, AbsentSceneObjectIsFoundOnceItAppears) {
    // A miss must not be cached, or the manager added on the next line would stay invisible.
    EXPECT_EQ(Singleton::Get<CountingManager>(), nullptr);
    auto& manager = runtime.scene().CreateGameObject("m").AddComponent<CountingManager>();
    EXPECT_EQ(Singleton::Get<CountingManager>(), &manager);
}

TEST_F(SingletonTest, InitializeMayLookUpOtherServicesUnderTheSameLock) {
    auto& counting = runtime.scene().CreateGameObject("c").AddComponent<CountingManager>();
    runtime.scene().CreateGameObject("d").AddComponent<DependentManager>();
    // The outer Get runs Initialize, which calls Get again before the first call has returned. A
    // lock that the same thread cannot take twice would hang here.
    EXPECT_EQ(Singleton::Get<DependentManager>()->dependency, &counting);
    EXPECT_EQ(counting.initializeCount, 1);
}

TEST_F(SingletonTest, RemoveFindsTheNewLevelObjectNotTheDestroyedOne) {
    auto& oldObject = runtime.scene().CreateGameObject("old");
    oldObject.AddComponent<CountingManager>();
    ASSERT_NE(Singleton::Get<CountingManager>(), nullptr);
    runtime.scene().Destroy(oldObject);
    auto& fresh = runtime.scene().CreateGameObject("new").AddComponent<CountingManager>();
    runtime.Step();
    // The stale entry stays in the cache and keeps Get from searching again, even though a new
    // manager is already in the scene. Code that replaces a scene object must call Remove before
    // the next lookup.
    EXPECT_EQ(Singleton::Get<CountingManager>(), nullptr) << "a destroyed cached object reads as gone";
    Singleton::Remove<CountingManager>();
    EXPECT_EQ(Singleton::Get<CountingManager>(), &fresh);
}

TEST_F(SingletonTest, PlainObjectsAreCreatedOnceAndSurviveRemoveAll) {
    PlainService::constructed = 0;
    PlainService* first = Singleton::Get<PlainService>();
    EXPECT_EQ(Singleton::Get<PlainService>(), first);
    EXPECT_EQ(PlainService::constructed, 1);
    EXPECT_EQ(first->initializeCount, 1);
    // This only empties the cache and does not delete the instance, so first may still be read
    // below. The next Get builds a second object, which brings the counter to 2.
    Singleton::RemoveAll();
    EXPECT_EQ(first->initializeCount, 1) << "the old instance is still alive";
    EXPECT_NE(Singleton::Get<PlainService>(), nullptr);
    EXPECT_EQ(PlainService::constructed, 2);
}

TEST_F(SingletonTest, FailedInitializeCachesNothing) {
    FailingService::fail = true;
    // The exception passes through Get to the caller. No half-ready instance is kept, so the next
    // Get makes a fresh attempt and that result is the one cached.
    EXPECT_THROW(Singleton::Get<FailingService>(), std::runtime_error);
    FailingService::fail = false;
    FailingService* ok = Singleton::Get<FailingService>();
    EXPECT_EQ(Singleton::Get<FailingService>(), ok);
}

TEST_F(SingletonTest, ImplementationsComeInRegistrationOrderAndAreTheSameInstances) {
    Singleton::RegisterImplementation<IBinder, FirstBinder>();
    Singleton::RegisterImplementation<IBinder, SecondBinder>();
    // The repeat is dropped and FirstBinder keeps its original place, so the list reads 1, 2.
    Singleton::RegisterImplementation<IBinder, FirstBinder>();  // twice registers once
    const auto& first = Singleton::GetImplementationsOf<IBinder>();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Order(), 1);
    EXPECT_EQ(first[1]->Order(), 2);
    const auto& again = Singleton::GetImplementationsOf<IBinder>();
    EXPECT_EQ(again, first);
}

TEST_F(SingletonTest, UnsupportedTypeFailsWithTheModuleMessage) {
    try {
        Singleton::Get<IBinder>();
        // FAIL ends the test if Get returns normally. The catch takes NotSupportedError only, so
        // an exception of another type also fails the test.
        FAIL() << "an interface cannot be created";
    } catch (const platform::NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "(anonymous namespace)::IBinder cannot be created in Singleton module.");
    }
}

// --- object registry -------------------------------------------------------------------

struct Registered : TavloCore::ITavloObject {
    // The id is chosen by the test, so two objects can be given the same one on purpose.
    explicit Registered(int32_t id) : id(id) {}
    int32_t InstanceID() const override { return id; }
    int32_t id;
};
// Derives from Registered so that one object can be entered under both types.
struct OtherType : Registered {
    using Registered::Registered;
};

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { TavloCore::TavloObjectHelper::ClearAll(); }
    void TearDown() override { TavloCore::TavloObjectHelper::ClearAll(); }
};

TEST_F(RegistryTest, DuplicateAddAndUnknownRemoveRaiseNothing) {
    using TavloCore::TavloObjectHelper;
    int adds = 0;
    int removes = 0;
    // The handlers capture the counters by reference. The subscriptions are declared after the
    // counters and so are destroyed before them.
    auto a = TavloObjectHelper::OnAddObject().SubscribeScoped([&](std::type_index, int32_t) { ++adds; });
    auto r = TavloObjectHelper::OnRemoveObject().SubscribeScoped([&](std::type_index, int32_t) { ++removes; });
    Registered first(7);
    Registered impostor(7);
    TavloObjectHelper::AddObj<Registered>(&first);
    // Id 7 is already taken, so the first object keeps the slot and no add event is raised.
    TavloObjectHelper::AddObj<Registered>(&impostor);
    Registered* found = nullptr;
    ASSERT_TRUE(TavloObjectHelper::TryToGetObj<Registered>(7, found));
    EXPECT_EQ(found, &first);
    Registered stranger(9);
    TavloObjectHelper::RemoveObj<Registered>(&stranger);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(removes, 0);
    TavloObjectHelper::RemoveObj<Registered>(&first);
    EXPECT_EQ(removes, 1);
    EXPECT_FALSE(TavloObjectHelper::TryToGetObj<Registered>(7, found));
    // A failed lookup clears the output pointer instead of leaving the earlier hit in it.
    EXPECT_EQ(found, nullptr);
}

TEST_F(RegistryTest, ObjectRegisteredUnderTwoTypesIsFoundUnderEach) {
    using TavloCore::TavloObjectHelper;
    OtherType both(3);
    TavloObjectHelper::AddObj<Registered>(&both);
    // Starts at -1 so that the 0 below proves the call writes the count even when it returns
    // false.
    int count = -1;
    EXPECT_FALSE(TavloObjectHelper::TryToGetObjCount<OtherType>(count));
    EXPECT_EQ(count, 0);
    TavloObjectHelper::AddObj<OtherType>(&both);
    EXPECT_TRUE(TavloObjectHelper::TryToGetObjCount<OtherType>(count));
    EXPECT_EQ(count, 1);
    // Entries are kept per type, so removing the object as Registered leaves its OtherType entry
    // in place.
    TavloObjectHelper::RemoveObj<Registered>(&both);
    OtherType* found = nullptr;
    EXPECT_TRUE(TavloObjectHelper::TryToGetObj<OtherType>(3, found));
    std::vector<Registered*> list;
    // A type that once had objects still answers true with an empty list, whereas a type never
    // added answers false above.
    EXPECT_TRUE(TavloObjectHelper::TryToGetObjList<Registered>(list));
    EXPECT_TRUE(list.empty());
}

TEST_F(RegistryTest, ALookupAfterTheRegistryWasClearedFindsOnlyWhatCameSince) {
    using TavloCore::TavloObjectHelper;
    Registered before(4);
    TavloObjectHelper::AddObj<Registered>(&before);
    Registered* found = nullptr;
    ASSERT_TRUE(TavloObjectHelper::TryToGetObj<Registered>(4, found));
    TavloObjectHelper::ClearAll();
    EXPECT_FALSE(TavloObjectHelper::TryToGetObj<Registered>(4, found));
    Registered after(5);
    TavloObjectHelper::AddObj<Registered>(&after);
    // Asked again after the type has a new entry, to show that the old object does not return
    // along with the new one.
    EXPECT_FALSE(TavloObjectHelper::TryToGetObj<Registered>(4, found));
    ASSERT_TRUE(TavloObjectHelper::TryToGetObj<Registered>(5, found));
    EXPECT_EQ(found, &after);
}

TEST_F(RegistryTest, ListTrackerChangesOnlyOnSync) {
    using TavloCore::TavloObjectHelper;
    Registered a(1);
    Registered b(2);
    TavloObjectHelper::AddObj<Registered>(&a);
    TavloCore::TavloObjectListTracker<Registered> tracker;
    TavloObjectHelper::AddObj<Registered>(&b);
    TavloObjectHelper::RemoveObj<Registered>(&a);
    // This check must come before CurrentList, which applies the pending changes. Until then the
    // tracker still holds a, although a has already left the registry, so the unsynced list can
    // contain removed objects.
    EXPECT_EQ(tracker.PureCurrentList(), std::vector<Registered*>{&a});
    EXPECT_EQ(tracker.CurrentList(), std::vector<Registered*>{&b});
    // With one item left the random choice has a single possible result.
    EXPECT_EQ(tracker.GetRandomItem(), &b);
    // After this, removing b no longer reaches the tracker, so its list keeps a pointer to an
    // object that is not registered any more.
    tracker.Dispose();
    TavloObjectHelper::RemoveObj<Registered>(&b);
    EXPECT_EQ(tracker.CurrentList(), std::vector<Registered*>{&b}) << "disposed trackers stop listening";
}

}  // namespace

#include "platform/scene/templates.h"
#include "shell/locator/manager_handler.h"

namespace {

// Counts the calls instead of storing a flag, so a second Init would show up as 2.
struct ExampleManager : platform::Component, TavloCore::IManager {
    int inits = 0;
    void Init() override { ++inits; }
    bool IsInit() const override { return inits > 0; }
};

TEST(ManagerHandler, InstantiatesTemplatesUnderItselfAndInitsTheirManagers) {
    platform::Runtime runtime;
    platform::Templates::Register("ExampleManagers", [](platform::Scene& s, platform::Transform* parent)
                                                         -> platform::GameObject& {
        // Managers sit on both the root and a child, so the handler has to look through the whole
        // instantiated tree and not just its top object.
        auto& root = s.CreateGameObject("managers", parent);
        root.AddComponent<ExampleManager>();
        s.CreateGameObject("child", &root.transform()).AddComponent<ExampleManager>();
        return root;
    });
    auto& handler = runtime.scene().CreateGameObject("handler").AddComponent<TavloCore::ManagerHandler>();
    // The list is filled before the first step, during which the handler works through it. The
    // name without a template is skipped and does not stop the other entry.
    handler.resourceContainer.managerContainer.managerList = {"ExampleManagers", "missing template"};
    runtime.Step();
    auto managers = handler.gameObject().GetComponentsInChildren<ExampleManager>();
    ASSERT_EQ(managers.size(), 2u);
    for (auto* m : managers) EXPECT_EQ(m->inits, 1);
}

}  // namespace
