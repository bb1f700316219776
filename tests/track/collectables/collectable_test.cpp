/*
 * Places pickups on a test track, lets the player or a racer run into them and checks who is paid,
 * how much, and what remains in the scene. Objects that may vanish during a test are held through
 * Ref, which reads as false once the object is gone. The last test needs no track: it checks the
 * values an author may give a collectable.
 */
#include "track/collectables/collectable_controller.h"

#include <gtest/gtest.h>

#include "levels/level_object_kinds.h"
#include "platform/render/particle_emitter.h"
#include "track/collectables/collectable_template.h"
#include "track/detection/track_scene.h"

namespace {

using Game::CollectableController;

class CollectableTest : public track_test::TrackScene {};

TEST_F(CollectableTest, AuthoredAmountsAreClampedIntoOneToTenAndAddedToThePlayer) {
    struct Case {
        int authored;
        int gained;
    };
    // Covers both sides of each limit: -4 and 0 rise to 1, 11 and 25 drop to 10, and 1, 7 and 10
    // stay. Together the seven pickups add 40.
    const Case cases[] = {{0, 1}, {25, 10}, {-4, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}};
    Game::PlayerManager& player = StartLevel();
    float distance = 20.0f;
    std::vector<platform::Ref<platform::GameObject>> pickups;
    for (const Case& c : cases) {
        CollectableController& pickup = PlaceCollectable(distance, c.authored);
        EXPECT_EQ(pickup.Amount(), c.gained) << "authored " << c.authored;
        // Kept as a Ref because the pickup is destroyed when collected, and a plain pointer could
        // not be checked afterwards.
        pickups.emplace_back(&pickup.gameObject());
        distance += 12.0f;
    }
    int expectedLevel = player.NumberLevel();
    FirstTouch();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The time to cover the 12 units between two pickups at a speed of 16, which is 0.75
        // seconds.
        Seconds(12.0f / 16.0f);
        expectedLevel += cases[i].gained;
    }
    // Seven steps cover 7 * 12 = 84 units and this adds 8, making 92, the distance of the last
    // pickup: 20 + 6 * 12.
    Seconds(0.5f);
    EXPECT_EQ(player.NumberLevel(), expectedLevel);
    for (const auto& pickup : pickups) EXPECT_FALSE(pickup) << "every pickup is gone once collected";
}

TEST_F(CollectableTest, PickupBurstPlaysWhereThePickupWasThenRemovesItself) {
    StartLevel();
    CollectableController& pickup = PlaceCollectable(15.0f, 3);
    // Has to be fetched now, since the pickup that lists it is gone after the collision.
    platform::Ref<platform::GameObject> burst = pickup.particleList.front();
    ASSERT_TRUE(burst);
    EXPECT_FALSE(burst->activeSelf());
    FirstTouch();
    Seconds(1.0f);
    ASSERT_TRUE(burst) << "the burst outlives its pickup";
    // With no parent, the burst is not removed together with the pickup it belonged to.
    EXPECT_EQ(burst->transform().parent(), nullptr);
    EXPECT_TRUE(burst->GetComponent<platform::ParticleEmitter>()->isPlaying());
    EXPECT_NEAR(burst->transform().position().z, 15.0f, 0.01f);
    Seconds(1.5f);
    EXPECT_FALSE(burst);
}

TEST_F(CollectableTest, ARacerCollectsToo_AndAPickupPaysOnlyOnce) {
    Game::PlayerManager& player = StartLevel();
    const int startLevel = player.NumberLevel();
    // The pickup shares its sideways offset of -2 with the racer, and the player gets no first
    // touch in this test, so the racer is the one to take it.
    CollectableController& first = PlaceCollectable(20.0f, 4, -2.0f);
    platform::Ref<platform::GameObject> firstObject(&first.gameObject());
    track_test::FakeRacer& racer = PlaceRacer(0.0f, 16.0f, -2.0f);
    Seconds(2.0f);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(racer.collected, std::vector<int>{4});
    EXPECT_EQ(player.NumberLevel(), startLevel);

    // Both balls reaching it in the same step: the first one reported takes it.
    CollectableController& second = PlaceCollectable(200.0f, 6);
    Frames(1);
    // The two calls follow each other with no frame between them. The player's comes first and
    // gets the 6; the racer's list still holds just the earlier 4.
    second.CollectByPlayer(&player, true);
    second.CollectByNPC(&racer, true);
    EXPECT_EQ(player.NumberLevel(), startLevel + 6);
    EXPECT_EQ(racer.collected, std::vector<int>{4});
}

TEST_F(CollectableTest, RacersSeeAPositiveTargetAtThePositionerUntilCollected) {
    StartLevel();
    CollectableController& pickup = PlaceCollectable(60.0f, 2, 1.5f);
    pickup.InitNpcTargetValues();
    EXPECT_TRUE(pickup.Enabled());
    EXPECT_TRUE(pickup.Positive());
    EXPECT_EQ(pickup.NpcTargetType(), Game::NpcTargetType::Collectable);
    EXPECT_EQ(pickup.OffsetValue(), glm::vec2(1.5f, 0.0f));
    // A distance of 60 gives 0.1, so this track is 600 units long.
    EXPECT_NEAR(pickup.Percent(), 0.1, 1e-6);
    EXPECT_EQ(pickup.TrackPercent(), pickup.Percent());
    EXPECT_FALSE(pickup.ForSideRoad());
    EXPECT_EQ(pickup.MySceneObject(), &pickup.gameObject());
    pickup.SetPercent(0.9);
    EXPECT_NEAR(pickup.Percent(), 0.1, 1e-6) << "the place cannot be set";
    pickup.IncreaseAmount(3);
    EXPECT_EQ(pickup.Amount(), 5) << "the distance-based scaling adds beyond the clamp";
    pickup.gameObject().SetActive(false);
    EXPECT_FALSE(pickup.Enabled());
}

// A validator answers with an empty string for acceptable values and with a reason otherwise. The
// kinds have to be registered before Find can return one.
TEST(CollectableKindTest, ValuesAreCheckedWithReadableReasons) {
    Game::RegisterCollectableKinds();
    const auto* kind = Game::Content::LevelObjectKinds::Find("collectable");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->validator(nlohmann::json::object()), "");
    // 25 is accepted although a placed pickup limits it to 10: the validator checks the type, and
    // the range is handled later.
    EXPECT_EQ(kind->validator({{"amount", 25}}), "");
    EXPECT_NE(kind->validator({{"amount", "five"}}), "");
    // The amount has to be a whole number; a fraction is refused, not rounded.
    EXPECT_NE(kind->validator({{"amount", 2.5}}), "");
    EXPECT_NE(kind->validator({{"amonut", 2}}), "") << "a misspelt key is not ignored";
}

}  // namespace
