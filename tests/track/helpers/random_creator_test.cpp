// RandomCreator: one blueprint under one of its points.

#include "track/helpers/random_creator.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random/random_source.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/templates.h"

namespace {

// Exercises a RandomCreator in a live scene by activating its holder and then reading Created().
// In both tests the holder is made, switched off, given its component and values, and switched on
// last. The first repeats this with fresh holders and collects the parents of the created objects,
// while the second checks by pointer and by object count that an unknown template adds nothing.
TEST(RandomCreator, CreatesTheBlueprintUnderAPointDrawnUniformly) {
    platform::Runtime runtime;
    platform::Templates::Register(
        "RandomCreatorTestCrate",
        [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
            return scene.CreateGameObject("crate", parent);
        });
    // A fixed seed gives draws from the default source the same sequence on each run, so whether
    // all three points turn up does not vary between runs.
    platform::RandomSource::Default().Seed(7);
    std::vector<platform::GameObject*> points;
    for (const char* name : {"p0", "p1", "p2"}) points.push_back(&runtime.scene().CreateGameObject(name));

    std::set<std::string> chosen;
    for (int i = 0; i < 40; ++i) {
        platform::GameObject& holder = runtime.scene().CreateGameObject("creator");
        // Kept inactive until blueprint and pointList are filled, so the component does not come
        // alive with empty values.
        holder.SetActive(false);
        auto& creator = holder.AddComponent<Game::RandomCreator>();
        creator.blueprint = "RandomCreatorTestCrate";
        for (auto* p : points) creator.pointList.push_back(&p->transform());
        holder.SetActive(true);
        ASSERT_NE(creator.Created(), nullptr);
        ASSERT_NE(creator.Created()->transform().parent(), nullptr);
        chosen.insert(creator.Created()->transform().parent()->gameObject().name());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"p0", "p1", "p2"}));
}

TEST(RandomCreator, WithoutPointsOrTemplateCreatesNothing) {
    platform::Runtime runtime;
    const size_t before = runtime.scene().objectCount();
    platform::GameObject& holder = runtime.scene().CreateGameObject("creator");
    holder.SetActive(false);
    auto& creator = holder.AddComponent<Game::RandomCreator>();
    creator.blueprint = "RandomCreatorTestNoSuchTemplate";
    holder.SetActive(true);
    EXPECT_EQ(creator.Created(), nullptr);

    platform::GameObject& other = runtime.scene().CreateGameObject("creator2");
    other.SetActive(false);
    auto& unknown = other.AddComponent<Game::RandomCreator>();
    unknown.blueprint = "RandomCreatorTestNoSuchTemplate";
    unknown.pointList.push_back(&holder.transform());
    other.SetActive(true);
    EXPECT_EQ(unknown.Created(), nullptr);
    // The count was taken before the two holders were made, so exactly two more objects means that
    // neither creator added one.
    EXPECT_EQ(runtime.scene().objectCount(), before + 2);
}

}  // namespace
