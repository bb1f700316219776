// TransformChangeList, the physics' view of which watched transforms changed: every change
// that can move a watched world pose lists the transform once, nothing else lists it, and a
// transform that goes away leaves the list.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace {

using namespace platform;

std::vector<Transform*> Take(TransformChangeList& list) {
    std::vector<Transform*> taken;
    list.TakeChanged(taken);
    return taken;
}

class ChangeList : public ::testing::Test {
protected:
    ChangeList()
        : root(runtime.scene().CreateGameObject("root").transform()),
          watched(runtime.scene().CreateGameObject("watched", &root).transform()),
          child(runtime.scene().CreateGameObject("child", &watched).transform()),
          other(runtime.scene().CreateGameObject("other").transform()) {
        list.Watch(watched);
        list.Watch(child);
        Take(list);  // the first look comes with the first take
    }
    ~ChangeList() override {
        list.Unwatch(watched);
        list.Unwatch(child);
    }

    Runtime runtime;
    TransformChangeList list;
    Transform& root;
    Transform& watched;
    Transform& child;
    Transform& other;
};

TEST_F(ChangeList, EveryChangeAboveOrOnAWatchedTransformListsItOnce) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"own position", [&] { watched.SetLocalPosition(glm::vec3(1, 2, 3)); }},
        {"own rotation twice",
         [&] {
             watched.SetLocalEulerAngles(glm::vec3(0, 90, 0));
             watched.SetLocalEulerAngles(glm::vec3(0, 45, 0));
         }},
        {"parent scale", [&] { root.SetLocalScale(glm::vec3(2.0f)); }},
        {"new parent", [&] { watched.SetParent(&other); }},
        {"back to the root", [&] { watched.SetParent(&root, false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        const auto taken = Take(list);
        ASSERT_EQ(taken.size(), 2u);
        EXPECT_EQ(taken[0], &watched);
        EXPECT_EQ(taken[1], &child);
        EXPECT_TRUE(Take(list).empty()) << "taking the list settles it";
    }
    // Reading a changed pose before the take does not lose the change.
    watched.SetLocalPosition(glm::vec3(4, 0, 0));
    EXPECT_EQ(child.position().x, 8.0f);  // under the root scaled by 2
    EXPECT_EQ(Take(list).size(), 2u);
    // A change of the child alone, or of an unwatched transform, lists only what it reaches.
    child.SetLocalPosition(glm::vec3(0, 1, 0));
    other.SetLocalPosition(glm::vec3(9, 0, 0));
    EXPECT_EQ(Take(list), (std::vector<Transform*>{&child}));
}

TEST_F(ChangeList, SettledUnwatchedAndDestroyedTransformsLeaveTheList) {
    watched.SetLocalPosition(glm::vec3(1, 0, 0));
    list.Settle(watched);
    EXPECT_EQ(Take(list), (std::vector<Transform*>{&child}));
    watched.SetLocalPosition(glm::vec3(2, 0, 0));
    EXPECT_EQ(Take(list).size(), 2u) << "a settled transform is listed again by its next change";

    list.Unwatch(child);
    watched.SetLocalPosition(glm::vec3(3, 0, 0));
    EXPECT_EQ(Take(list), (std::vector<Transform*>{&watched}));

    // Destroyed while listed.
    GameObject& doomed = runtime.scene().CreateGameObject("doomed");
    list.Watch(doomed.transform());
    runtime.scene().DestroyImmediate(doomed);
    EXPECT_TRUE(Take(list).empty());
}

TEST_F(ChangeList, ATransformBelongsToOneListAndCanBeListedOnRequest) {
    TransformChangeList second;
    EXPECT_FALSE(second.Watch(watched));
    EXPECT_TRUE(list.Watches(watched));
    EXPECT_FALSE(second.Watches(watched));
    second.Unwatch(watched);  // not its transform: left alone
    watched.SetLocalPosition(glm::vec3(1, 0, 0));
    EXPECT_EQ(Take(list).size(), 2u);
    EXPECT_TRUE(Take(second).empty());

    list.List(watched);
    list.List(watched);
    EXPECT_EQ(Take(list), (std::vector<Transform*>{&watched}));
}

TEST_F(ChangeList, AWatchersTagIsItsOwnAndEndsWithTheWatch) {
    TransformChangeList second;
    EXPECT_EQ(list.TagOf(watched), TransformChangeList::kNoTag) << "no tag before one is set";
    list.SetTag(watched, 7);
    EXPECT_EQ(list.TagOf(watched), 7u);
    second.SetTag(watched, 3);  // not its transform: left alone
    EXPECT_EQ(second.TagOf(watched), TransformChangeList::kNoTag);
    EXPECT_EQ(list.TagOf(watched), 7u);

    list.Unwatch(watched);
    EXPECT_EQ(list.TagOf(watched), TransformChangeList::kNoTag);
    ASSERT_TRUE(second.Watch(watched));
    EXPECT_EQ(second.TagOf(watched), TransformChangeList::kNoTag) << "the next watcher starts without the old tag";
}

}  // namespace
