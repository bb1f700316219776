// Breakable doors: they cost levels without a crash, and shatter into physics pieces only
// for a ball that carries a breaker.

#include <gtest/gtest.h>

#include "track/breakables/breakable_actor.h"
#include "track/breakables/breakable_controller.h"
#include "track/breakables/breakable_feedback.h"
#include "track/obstacles/breakable_door_obstacle.h"
#include "track/support/track_scene.h"

namespace {

using Game::BallFeedbackMoment;
using testing_support::TrackScene;

class BreakableDoorTest : public TrackScene {
protected:
    // The lookup is dereferenced unchecked, so a door must have been placed and the level started
    // before this is called.
    Game::BreakableController& Door() { return *Find<Game::BreakableController>(); }
    // Counts the pieces that can be seen. The null test comes first in the condition, so entries
    // whose piece is gone are passed over instead of being dereferenced.
    int ActivePieces() {
        int active = 0;
        for (const auto& piece : Door().pieceList)
            active += piece && piece->gameObject().activeInHierarchy() ? 1 : 0;
        return active;
    }
    // Counts the entries that still point to a piece, shown or hidden. Before the break this gives
    // 12 while ActivePieces gives 0; once the pieces are destroyed both give 0.
    int LivePieces() {
        int live = 0;
        for (const auto& piece : Door().pieceList) live += piece ? 1 : 0;
        return live;
    }
    // The handler captures the fixture itself, so the subscription is held as a member and cannot
    // outlive it.
    platform::ScopedSubscription glassBreaks =
        Game::BreakableFeedback::OnGlassBreak().SubscribeScoped([this] { ++glassBreakCount; });
    int glassBreakCount = 0;
};

TEST_F(BreakableDoorTest, ABallWithABreakerShattersTheDoorAndThePiecesVanishAfterASecond) {
    Place("breakableDoor", 20.0f, 0.0f, 0.0f, {{"damage", 2}});
    Game::PlayerManager& player = StartRollingOn();
    player.gameObject().AddComponent<Game::BreakableActor>();
    player.SetNumberLevel(8);
    ASSERT_EQ(LivePieces(), 12);
    EXPECT_EQ(ActivePieces(), 0);

    ASSERT_TRUE(StepUntil([&] { return Door().IsBroken(); }, 3.0f)) << "the ball never reached the door";
    EXPECT_EQ(glassBreakCount, 1);
    EXPECT_FALSE(Door().onePiece->activeSelf()) << "the whole pane is hidden";
    EXPECT_EQ(ActivePieces(), 12);
    // The level is read two frames after the break, when the door's damage has been taken: 8 - 2 =
    // 6.
    Frames(2);
    EXPECT_EQ(player.NumberLevel(), 6);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallCrash), 0) << "no crash for a door";
    EXPECT_GT(Locomotion().VirtualMoveSpeed(), 0.0f) << "the ball rolls on";

    int flying = 0;
    for (const auto& piece : Door().pieceList) {
        // A piece counts as flying only if physics moves it (not kinematic) and it is faster than
        // 1 unit per second, so a piece that merely drops loose is not enough.
        if (piece && !piece->isKinematic() && glm::length(piece->velocity()) > 1.0f) ++flying;
    }
    EXPECT_EQ(flying, 12) << "every piece was thrown";
    Seconds(1.1f);
    EXPECT_EQ(LivePieces(), 0) << "pieces are gone a second after the break";
}

TEST_F(BreakableDoorTest, ABallWithoutABreakerPaysButLeavesTheDoorWhole) {
    Place("breakableDoor", 20.0f, 0.0f, 0.0f, {{"damage", 2}});
    Game::PlayerManager& player = StartRollingOn();
    player.SetNumberLevel(8);
    // This door never breaks, so the test waits for the level to change instead of for IsBroken.
    ASSERT_TRUE(StepUntil([&] { return player.NumberLevel() != 8; }, 3.0f));
    EXPECT_EQ(player.NumberLevel(), 6);
    // A further second of rolling gives a late break the chance to show up before the door is
    // checked.
    Seconds(1.0f);
    EXPECT_FALSE(Door().IsBroken());
    EXPECT_TRUE(Door().onePiece->activeSelf());
    EXPECT_EQ(ActivePieces(), 0);
    EXPECT_EQ(glassBreakCount, 0);
    EXPECT_EQ(feedback.Count(BallFeedbackMoment::BallCrash), 0);
}

TEST_F(BreakableDoorTest, OnlyARegisteredBreakerBreaksAndOnlyOnce) {
    // At distance 200 the door is out of the ball's way, so the contacts built by hand below are
    // the ones that count.
    Place("breakableDoor", 200.0f);
    StartTrackLevel();
    platform::GameObject& stranger = runtime->scene().CreateGameObject("Stranger");
    platform::Contact contact;
    contact.other = &stranger;
    // The contact carries the object's id as well as its pointer, and the breaker is looked up
    // under this same id at the end of the test.
    contact.otherInstanceId = stranger.GetInstanceID();
    Door().OnTriggerEnter(contact);
    EXPECT_FALSE(Door().IsBroken());

    auto& breaker = stranger.AddComponent<Game::BreakableActor>();
    // The same contact that did nothing before now breaks the door, because its object has gained
    // a breaker. The second call must add nothing, which the break count of 1 confirms.
    Door().OnTriggerEnter(contact);
    Door().OnTriggerEnter(contact);
    EXPECT_TRUE(Door().IsBroken());
    EXPECT_EQ(glassBreakCount, 1);
    EXPECT_FALSE(Door().mCollider->enabled()) << "the trigger is off once broken";
    breaker.SetEnabled(false);
    Game::BreakableActor* found = nullptr;
    EXPECT_FALSE(
        TavloCore::TavloObjectHelper::TryToGetObj<Game::BreakableActor>(stranger.GetInstanceID(), found))
        << "a disabled breaker leaves the registry";
}

}  // namespace
