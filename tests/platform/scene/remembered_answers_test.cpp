// The scene remembers world poses and GetComponent answers between changes; whatever changes
// an answer must make the next question see it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/runtime.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

using platform::GameObject;
using platform::Transform;

// The world matrix composed from the local values alone, with nothing remembered.
glm::mat4 ComposedWorld(const Transform& t) {
    // Scale applies first, then rotation, then translation, as the matrices act from right to
    // left.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    // Recurses up to the root, with each parent's matrix on the left of its child's. It is slow
    // but independent of the stored poses, which makes it a fair yardstick for them.
    return t.parent() ? ComposedWorld(*t.parent()) * local : local;
}
// Leaves scale out: a world rotation is the product of the local rotations from the root down.
glm::quat ComposedRotation(const Transform& t) {
    return t.parent() ? ComposedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// Applies a series of changes to a small tree and, after each one, compares the world pose of all
// four transforms with one composed from scratch. The tree starts as root, middle and leaf in a
// chain, with other standing apart.
TEST(RememberedWorldPose, EveryChangeAboveOrOnATransformReachesItsWorldPose) {
    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    GameObject& root = scene.CreateGameObject("root");
    GameObject& middle = scene.CreateGameObject("middle", &root.transform());
    GameObject& leaf = scene.CreateGameObject("leaf", &middle.transform());
    GameObject& other = scene.CreateGameObject("other");
    other.transform().SetPosition({-3, 2, 1});
    leaf.transform().SetLocalPosition({0, 0, 2});
    Transform& r = root.transform();
    Transform& m = middle.transform();
    Transform& l = leaf.transform();
    Transform& o = other.transform();
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on each other, so their order matters. For example, "other moves" only
    // affects the leaf because the entry before it has put the leaf under other.
    const std::vector<Change> changes{
        {"root moves", [&] { r.SetLocalPosition(glm::vec3(5, 0, 0)); }},
        {"root turns", [&] { r.SetLocalRotation(quarterTurn); }},
        {"root scales", [&] { r.SetLocalScale(glm::vec3(2)); }},
        {"middle placed in world", [&] { m.SetPosition(glm::vec3(1, 1, 1)); }},
        {"middle turned in world", [&] { m.SetRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0))); }},
        {"middle Euler angles", [&] { m.SetLocalEulerAngles(glm::vec3(0, 30, 0)); }},
        {"leaf looks at a point", [&] { l.LookAt(glm::vec3(4, 0, 9)); }},
        {"leaf goes under other, keeping its pose", [&] { l.SetParent(&o); }},
        {"other moves", [&] { o.Translate(glm::vec3(0, 0, 7)); }},
        {"leaf goes back, taking its local pose along", [&] { l.SetParent(&m, false); }},
        {"middle leaves root", [&] { m.SetParent(nullptr, false); }},
        {"root moves, no longer above leaf", [&] { r.SetLocalPosition(glm::vec3(-8, 0, 0)); }},
        {"other, a root, goes under root, taking its local pose", [&] { o.SetParent(&r, false); }},
    };
    const std::vector<Transform*> all{&r, &m, &l, &o};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Without this pass a pose might be computed for the first time after the change, and a
        // stale remembered value would go unnoticed.
        for (Transform* t : all) (void)t->position();  // every world pose asked for (and remembered)
        change.apply();
        // All four are compared, not just the one that changed, because a change has to reach
        // everything below it.
        for (Transform* t : all) {
            SCOPED_TRACE(t->gameObject().name());
            const glm::mat4 expected = ComposedWorld(*t);
            const glm::mat4 actual = t->localToWorldMatrix();
            // glm matrices are indexed by column first, so column 3 holds the translation used
            // further down.
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row)
                    EXPECT_NEAR(actual[column][row], expected[column][row], 1e-5f);
            const glm::quat rotation = t->rotation();
            // A quaternion and its negative describe the same rotation, so the dot product may be
            // 1 or -1.
            EXPECT_NEAR(glm::abs(glm::dot(rotation, ComposedRotation(*t))), 1.0f, 1e-5f);
            EXPECT_NEAR(glm::distance(t->position(), glm::vec3(expected[3])), 0.0f, 1e-5f);
        }
    }
}

// An interface that does not derive from Component, so GetComponent has to find it by what the
// object really is.
class Steering {
public:
    virtual ~Steering() = default;
    virtual int lane() const = 0;
};
class Part : public platform::Component {};
// With two bases, the Steering part need not share its address with the Part. A lookup must
// convert the pointer to the requested type, not merely reinterpret it.
class SteeringPart : public Part, public Steering {
public:
    explicit SteeringPart(int lane) : _lane(lane) {}
    int lane() const override { return _lane; }

private:
    int _lane;
};

TEST(RememberedComponentLookup, AddingAndDestroyingComponentsChangesTheNextAnswer) {
    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    GameObject& object = scene.CreateGameObject("object");
    // Asking before anything is attached makes the scene remember two null answers, which the next
    // AddComponent has to drop.
    EXPECT_EQ(object.GetComponent<Part>(), nullptr);
    EXPECT_EQ(object.GetComponent<Steering>(), nullptr);

    auto& first = object.AddComponent<SteeringPart>(1);
    EXPECT_EQ(object.GetComponent<Part>(), &first) << "a component added after a null answer";
    ASSERT_NE(object.GetComponent<Steering>(), nullptr) << "an interface beside the component base";
    EXPECT_EQ(object.GetComponent<Steering>()->lane(), 1);
    // A const-qualified type must lead to the same component as the plain one.
    EXPECT_EQ(object.GetComponent<const SteeringPart>(), &first);

    auto& second = object.AddComponent<SteeringPart>(2);
    EXPECT_EQ(object.GetComponent<Part>(), &first) << "the first in order still answers";

    // Destroy only marks the component. The answer has to change at this moment and not just when
    // FlushDestroyed removes it, so the lookups are repeated on both sides of the flush.
    scene.Destroy(first);
    EXPECT_EQ(object.GetComponent<Part>(), &second) << "a component marked for destruction no longer answers";
    EXPECT_EQ(object.GetComponent<Steering>()->lane(), 2);
    scene.FlushDestroyed();
    EXPECT_EQ(object.GetComponent<SteeringPart>(), &second);

    // The same again with no successor left: the answer goes back to null and stays so after the
    // removal.
    scene.Destroy(second);
    EXPECT_EQ(object.GetComponent<Steering>(), nullptr);
    scene.FlushDestroyed();
    EXPECT_EQ(object.GetComponent<Part>(), nullptr);
}

}  // namespace
