// The worn cosmetics on the player's ball and on the track's pickups, in the game scene.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cosmetics/controllers/special_offer_costume_root.h"
#include "cosmetics/manager/cosmetic_manager.h"
#include "cosmetics/objects/cosmetic_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "presentation/particles/particle_manager.h"
#include "race/racers/npc_player_holder.h"
#include "cosmetics/controllers/cosmetic_controller.h"
#include "race/racers/npc_player_manager.h"
#include "player/player_manager.h"
#include "shell/game/game_test_fixture.h"
#include "track/collectables/collectable_controller.h"

namespace {

// Depth-first search that tests the root itself before its children, so with repeated names the
// first one in child order wins. Inactive objects are searched too, and null means the name is
// nowhere below the root.
platform::GameObject* Find(platform::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (platform::Transform* child : root.transform().children())
        if (platform::GameObject* found = Find(child->gameObject(), name)) return found;
    return nullptr;
}

// Joins the names of the active direct children with commas, so comparing with a single name also
// proves that nothing else is active: two worn costumes would read
// "Cosmetic/Classic,Cosmetic/Ruby". An empty slot gives an empty string, while a missing slot
// object gives "<no parent>", so the two cannot be confused.
std::string OnlyChild(platform::GameObject* parent) {
    if (!parent) return "<no parent>";
    std::string names;
    for (platform::Transform* child : parent->transform().children()) {
        if (child->gameObject().activeSelf()) names += (names.empty() ? "" : ",") + child->gameObject().name();
    }
    return names;
}

class BallCosmeticsTest : public testing_support::GameSceneTest {
protected:
    // Fills the three pointers below, so each test calls it before anything else. The lookups come
    // after the frames have run, and the instance is checked first so that a missing player leaves
    // `ball` null for the assertion to report.
    void Start() {
        gm = &StartGame();
        runtime->StepFrames(20);
        cosmetics = runtime->scene().FindFirst<Game::CosmeticManager>();
        ball = Game::PlayerManager::Instance() ? &Game::PlayerManager::Instance()->gameObject() : nullptr;
        ASSERT_TRUE(cosmetics && ball);
    }
    // Climbs from the ball to its topmost ancestor, so that a search from there also reaches
    // objects beside or above the ball, not just those under it. `ball` must already be set.
    platform::GameObject* BallRoot() const {
        platform::GameObject* root = ball;
        while (root->transform().parent()) root = &root->transform().parent()->gameObject();
        return root;
    }

    Game::GameManager* gm = nullptr;
    Game::CosmeticManager* cosmetics = nullptr;
    platform::GameObject* ball = nullptr;
};

TEST_F(BallCosmeticsTest, TheWornCostumeAndAccessoryAreOnTheBallAndFollowChanges) {
    Start();
    platform::GameObject* costumeRoot = Find(*BallRoot(), "CostumeRoot");
    platform::GameObject* accessoryRoot = Find(*BallRoot(), "AccessoryRoot");
    EXPECT_EQ(OnlyChild(costumeRoot), "Cosmetic/Classic");
    EXPECT_EQ(OnlyChild(accessoryRoot), "") << "the default accessory is an empty slot";

    // Each item is bought before it is worn, and the ball is touched only through the manager. The
    // slots are read after two more frames, which shows that the change reaches the ball by
    // itself.
    auto ruby = cosmetics->GetSpecificCostumeData("Ruby");
    cosmetics->PurchaseCostume(*ruby);
    cosmetics->ChangeCurrentCostume("Ruby");
    auto hat = cosmetics->GetSpesificAccessoryData("TopHat");
    cosmetics->PurchaseAccessory(*hat);
    cosmetics->ChangeCurrentAccessory("TopHat");
    runtime->StepFrames(2);
    EXPECT_EQ(OnlyChild(costumeRoot), "Cosmetic/Ruby");
    EXPECT_EQ(OnlyChild(accessoryRoot), "Cosmetic/TopHat");
    EXPECT_NE(Find(*BallRoot(), "Trail"), nullptr) << "the costume's trail is carried";

    cosmetics->ChangeCurrentAccessory("NoAccessory");
    runtime->StepFrames(2);
    EXPECT_EQ(OnlyChild(accessoryRoot), "") << "taking the hat off empties the slot";

    auto* offer = ball->GetComponent<Game::SpecialOfferCostumeRoot>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->IsOpen()) << "the mini offer's extra waits for its claim";
    offer->Open();
    EXPECT_TRUE(offer->IsOpen());
}

TEST_F(BallCosmeticsTest, EvolutionRingsShowOneByOneAsTheBallGrows) {
    Start();
    platform::GameObject* worn = Find(*BallRoot(), "Cosmetic/Classic");
    ASSERT_NE(worn, nullptr);
    auto* costume = worn->GetComponent<Game::CostumeObject>();
    ASSERT_NE(costume, nullptr);
    // Counts the rings that are both present and active. A null ring is never counted, although it
    // adds to the list's size, so the final check for all rings also demands that no entry is
    // null.
    const auto shown = [&] {
        int count = 0;
        for (const auto& ring : costume->evolationRing) count += ring && ring->activeSelf() ? 1 : 0;
        return count;
    };
    const float minScale = costume->MinPlayerScaleAmount();
    const float step = costume->PerScaleEvolutionRing();
    // The lower edge: exactly at the minimum scale no ring is shown yet.
    costume->OnScaleChanged(minScale);
    EXPECT_EQ(shown(), 0);
    const int rings = static_cast<int>(costume->evolationRing.size());
    // With a single ring, "one shown" and "all shown" would be the same number and the steps
    // between them would go untested.
    ASSERT_GE(rings, 2);
    // The small 0.001 keeps the scale just above the plain sum, so float rounding does not decide
    // the result. With a minimum of 1 and a step of 0.5, for instance, the costume would be given
    // 1.101.
    costume->OnScaleChanged(step + 0.6f * minScale + 0.001f);
    EXPECT_EQ(shown(), 1);
    costume->OnScaleChanged(costume->MaxPlayerScaleAmount() + 1.0f);
    EXPECT_EQ(shown(), rings);
}

TEST_F(BallCosmeticsTest, PickupsWearTheCostumesCollectableLook) {
    Start();
    // The worn look has one part: it is drawn in that part's place under the gem (the gem's own
    // renderer is off).
    const auto costume = cosmetics->GetCurrentCostumeData();
    ASSERT_TRUE(costume);
    ASSERT_EQ(costume->collectableLook.parts.size(), 1u);
    const Game::CosmeticPart& part = costume->collectableLook.parts.front();
    // Read from right to left: a point is scaled, then rotated, then moved. The part's rotation is
    // in degrees, hence the conversion. Without rotation, a scale of 2 and a position of (0, 1, 0)
    // take the point (1, 0, 0) to (2, 1, 0).
    const glm::mat4 placed = glm::translate(glm::mat4(1.0f), part.position) *
                             glm::mat4_cast(glm::quat(glm::radians(part.rotation))) *
                             glm::scale(glm::mat4(1.0f), part.scale);
    int dressed = 0;
    for (Game::CollectableController* pickup : runtime->scene().FindAll<Game::CollectableController>()) {
        platform::GameObject* gem = Find(pickup->gameObject(), "Gem");
        platform::GameObject* look = gem ? Find(*gem, "CosmeticCollectable/Classic") : nullptr;
        // Pickups that have no gem or do not wear this look are passed over, so the count of
        // dressed ones is needed to prove that the checks below ran at all.
        if (!look) continue;
        ++dressed;
        EXPECT_FALSE(gem->GetComponent<platform::MeshRenderer>()->enabled());
        // Asserted rather than expected, because the next statement takes the first renderer and
        // would have nothing to take from an empty list.
        ASSERT_EQ(look->GetComponentsInChildren<platform::MeshRenderer>().size(), 1u);
        const glm::mat4 drawnAt =
            look->GetComponentsInChildren<platform::MeshRenderer>().front()->transform().localToWorldMatrix();
        // The part's placement is relative to the gem, so any extra offset on the objects between
        // them would show up here. The matrices are indexed column first, and the tolerance allows
        // for products that were multiplied in a different order.
        const glm::mat4 expected = gem->transform().localToWorldMatrix() * placed;
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(drawnAt[column][row], expected[column][row], 1e-5f);
    }
    EXPECT_GT(dressed, 0);
}

}  // namespace

namespace {

// A racer's ball, as the race's holders make it, wears a costume and spawns its particle
// effects like the player's.
TEST_F(BallCosmeticsTest, ARacersBallWearsACostumeAndSpawnsItsEffects) {
    Start();
    // No frames are run after this, so the parts checked below must be there as soon as the
    // template is instantiated. The particle manager is looked for on the very object that holds
    // the NpcPlayerManager, not just somewhere in the racer.
    platform::GameObject* racer = platform::Templates::Instantiate(Game::kRacerBallTemplateName);
    ASSERT_NE(racer, nullptr);
    EXPECT_NE(racer->GetComponentInChildren<Game::RacerNpcCostumeController>(true), nullptr);
    auto* manager = racer->GetComponentInChildren<Game::NpcPlayerManager>(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->gameObject().GetComponent<Game::ParticleManager>(), nullptr);
}

}  // namespace
