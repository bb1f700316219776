/*
 * Drives the player's ball through the events of a level, from creation through hits, boosts,
 * upgrades and the bonus stage to a race finish, and checks what it passes on to effects,
 * presentation and score. The fakes write a name into a list when asked to play something, so one
 * comparison covers both the content and the order of the calls. The ball exists only after the
 * first step, so a test brings the level to the state it needs first and attaches the fakes
 * afterwards; calls made during start-up are therefore not in the lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_scene.h"
#include "player/race_contracts.h"
#include "shell/score/score_manager.h"

namespace {

using testing_support::PlayerScene;

// Effects as child objects of the ball, each 1 unit above it.
class FakeParticles : public platform::Component, public Game::IBallParticles {
public:
    std::string CollectableCollectParticle() const override { return "BlueCollectable"; }
    // Records the name only and creates no object, so a test that finds an effect object in the
    // scene knows it came from CreateAndGetParticles.
    void CreateParticles(std::string_view name) override { created.emplace_back(name); }
    Game::ParticleList CreateAndGetParticles(std::string_view name) override {
        created.emplace_back(name);
        // The component sits on the ball, so transform() is the ball's and the effect becomes its
        // child. The fixed start at local y 1 lets a test read a scaling of the offset straight
        // from the result.
        auto& effect = gameObject().scene().CreateGameObject(std::string(name), &transform());
        effect.transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        return {platform::Ref<platform::GameObject>(&effect)};
    }
    // Ignores its inputs, so the 0.9 found in an effect's scale can only have come through this
    // call.
    float GetMappedParticleScale(int, float, float) const override { return 0.9f; }
    std::vector<std::string> created;
};

// One object fills three roles of the presentation, so calls made through different interfaces
// land in a single list and their order relative to each other can be checked.
class FakePresentation : public platform::Component,
                         public Game::IPlayerAnimation,
                         public Game::IPlayerCostumeController,
                         public Game::ILevelTextHolder {
public:
    // Its own transform stands in for the model, which gives the podium test a known parent to
    // expect for the trail.
    platform::Transform* AnimationRoot() const override { return &transform(); }
    void PlayHitAnimation(float) override { calls.push_back("hit"); }
    void PlayBonusPlatformAnimation(Game::BonusEndPodium*) override { calls.push_back("podium"); }
    void CloseTrail() override { calls.push_back("trail"); }
    void PlayCollectAnimation() override { calls.push_back("pulse"); }
    void ActivateColorize() override { calls.push_back("colorize"); }
    std::vector<std::string> calls;
};

// A plain object handed over by pointer. It has to live until the finish animation is done with
// it, so the test steps past the end of the animation before the fake goes out of scope.
class FakeFinish : public Game::IRaceFinish {
public:
    void PlayFirstPlaceEffect() override { effects.push_back("first"); }
    void PlayOtherPlaceEffect() override { effects.push_back("other"); }
    std::vector<std::string> effects;
};

class PlayerStageTest : public PlayerScene {
protected:
    FakeParticles& AddParticles() {
        auto& particles = Ball().gameObject().AddComponent<FakeParticles>();
        Player().SetParticles(&particles);
        return particles;
    }
    // Needs an existing player, so call it after StartLevel or StartRolling. What the ball asked
    // of its presentation before this call is not recorded here.
    FakePresentation& AddPresentation() {
        auto& object = runtime->scene().CreateGameObject("Presentation");
        auto& fake = object.AddComponent<FakePresentation>();
        Player().SetPlayerAnimation(&fake);
        Player().SetPlayerCostumeController(&fake);
        Player().SetLevelTextHolder(&fake);
        return fake;
    }
    Game::ScoreManager& AddScoreManager() {
        runtime->scene().CreateGameObject("ScoreManager").AddComponent<Game::ScoreManager>();
        // The lookup through the singleton relies on the component having registered itself when
        // it was added; the result is dereferenced without a check.
        return *TavloCore::Singleton::Get<Game::ScoreManager>();
    }
};

TEST_F(PlayerStageTest, HitsSpawnTheirEffects) {
    Game::PlayerManager& player = StartRolling();
    FakeParticles& particles = AddParticles();
    // Level 10 lies between the two ball values used below: meeting 3 gives the eat effect,
    // meeting 30 the damage effect. The obstacle gives damage as well, hence two damage entries in
    // a row.
    player.SetNumberLevel(10);
    player.OnCollectableHit(2);
    player.OnBallHit(3, 1, true);
    player.OnBallHit(30, 1, true);
    player.OnObstacleHit(Game::ObstacleType::Default, 1, true);
    EXPECT_EQ(particles.created, (std::vector<std::string>{"BlueCollectable", "EatParticle", "DamageParticle",
                                                           "DamageParticle"}));
}

TEST_F(PlayerStageTest, BoostEffectsLastAsLongAsTheBoost) {
    Game::PlayerManager& player = StartRolling();
    AddParticles();
    player.InteractWithSpeed(1.0f);
    ASSERT_EQ(player.SpeedChanges().SpeedParticles().size(), 1u);
    // Takes its own reference to the first effect, because the second boost replaces the content
    // of the player's list. The reference turns false once the object is destroyed, which is why a
    // frame is stepped before the check.
    platform::Ref<platform::GameObject> effect = player.SpeedChanges().SpeedParticles()[0];
    EXPECT_EQ(effect->name(), "SpeedParticle");
    player.InteractWithSpeed(1.0f);
    Frames(1);
    EXPECT_FALSE(effect) << "the earlier boost's effects make way";
    // The boost was given 1 s; the extra 0.1 s leaves room for frame rounding.
    Seconds(1.1f);
    EXPECT_TRUE(player.SpeedChanges().SpeedParticles().empty());
}

TEST_F(PlayerStageTest, UpgradesResetTheLevelWithTheLevelUpEffect) {
    testing_support::FakeUpgradeValues upgrades;
    Game::PlayerUpgradeValues::SetCurrent(&upgrades);
    Game::PlayerManager& player = StartLevel();
    FakeParticles& particles = AddParticles();
    FakePresentation& presentation = AddPresentation();
    player.SetNumberLevel(40);
    upgrades.levelValue = 2;
    upgrades.RaiseLevelValueChanged();
    // The upgrade sets the level from the start value and does not add to the current one: from
    // level 40 an addition would give 42.
    EXPECT_EQ(player.NumberLevel(), player.startNumberLevel + 2);
    ASSERT_EQ(particles.created, (std::vector<std::string>{"LevelUpParticle"}));
    platform::Transform* effect = nullptr;
    // The effect is found by its name among the ball's children, since the player offers no list
    // for it here. The mapped scale 0.9 is expected on x and z only, with the height left at 1.
    for (platform::Transform* child : Ball().children()) {
        if (child->gameObject().name() == "LevelUpParticle") effect = child;
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->localScale(), glm::vec3(0.9f, 1.0f, 0.9f));
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"pulse"}));
}

TEST_F(PlayerStageTest, TheBonusStageSpeedsUpTheSpinAndClosesTheLabel) {
    Game::PlayerManager& player = StartRolling();
    AddParticles();
    player.OnBonusEnter();
    // The spin bonus is stored apart from the turn speed and added when the motion is set: 7 is
    // half of 14, so the same spline speed of 16 now gives 14 + 7 = 21.
    EXPECT_FLOAT_EQ(Locomotion().AuxiliaryTurnSpeed(), 7.0f) << "half the rolling speed";
    EXPECT_EQ(player.BonusSpeedParticles().size(), 1u);
    Locomotion().SetSplineMotion(16.0f);
    EXPECT_FLOAT_EQ(Locomotion().turnSpeed, 21.0f);

    player.SetNumberLevel(50);
    const Game::ParticleList& power = player.PlayAndGetFinishBonusParticles();
    ASSERT_EQ(power.size(), 1u);
    // The fake creates the effect at y 1 with scale 1, so both the offset and the size must come
    // out at 2.8.
    EXPECT_NEAR(power[0]->transform().localPosition().y, 2.0f * 1.4f, 1e-5f)
        << "placed and sized to the ball";
    EXPECT_NEAR(power[0]->transform().localScale().x, 2.0f * 1.4f, 1e-5f);
    // power refers to the player's own list, so the object is copied out before
    // DestroyFinishParticles touches that list. The speed effects must still be listed after that
    // call, and their reference is taken before CloseText for the same reason.
    platform::Ref<platform::GameObject> powerEffect = power[0];
    player.DestroyFinishParticles();
    platform::Ref<platform::GameObject> speedEffect = player.BonusSpeedParticles()[0];
    player.CloseText();
    Frames(1);
    EXPECT_FALSE(powerEffect);
    EXPECT_FALSE(speedEffect);
    // The label's parent object is switched off, so the check goes to the parent and not to the
    // label itself.
    EXPECT_FALSE(player.NumberLevelTextHolder()->transform().parent()->gameObject().activeSelf());
}

TEST_F(PlayerStageTest, AFailedBonusWallHopsBackAndStopsTheBall) {
    Game::PlayerManager& player = StartRolling();
    FakePresentation& presentation = AddPresentation();
    Frames(10);
    player.OnBonusWallHit();
    // The trail closes before the hop begins. The fake plays no animation, so the stop checked
    // below cannot depend on one coming to its end.
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"trail", "hit"}));
    Seconds(1.1f);
    EXPECT_FALSE(Locomotion().MovementEnabled());
    EXPECT_FALSE(follower->follow());
}

TEST_F(PlayerStageTest, ThePodiumTakesTheTrailAndTheShield) {
    testing_support::FakeUpgradeValues upgrades;
    upgrades.shieldValue = 1;
    Game::PlayerUpgradeValues::SetCurrent(&upgrades);
    Game::PlayerManager& player = StartRolling();
    FakePresentation& presentation = AddPresentation();
    auto& trail = runtime->scene().CreateGameObject("Trail", &Ball());
    player.SetTrailRoot(&trail);
    // Shows the shield first, so that the inactive shield field at the end is an effect of
    // reaching the podium. A null podium is enough here because the fake ignores its argument.
    player.PlayAndGetShieldParticles();
    player.OnBonusEndHit(nullptr);
    EXPECT_EQ(trail.transform().parent(), presentation.AnimationRoot());
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"trail", "podium"}));
    EXPECT_FALSE(player.PlayerShieldField()->activeSelf());
}

TEST_F(PlayerStageTest, ARaceFinishPaysByPlaceAndRacersStopInTheirSlot) {
    StartLevel();
    Game::ScoreManager& score = AddScoreManager();
    struct Case {
        int place;
        bool racer;
        int money;
        std::vector<std::string> effects;
    };
    // The first three places earn 200, 150 and 100, and places from the fourth on a flat 10
    // without an effect; 9 stands for the far end. The last case is second place again, but as a
    // racer, which earns nothing and plays nothing.
    const std::vector<Case> cases = {
        {1, false, 200, {"first"}}, {2, false, 150, {"other"}}, {3, false, 100, {"other"}},
        {4, false, 10, {}},         {9, false, 10, {}},         {2, true, 0, {}},
    };
    for (const Case& c : cases) {
        auto& slot = runtime->scene().CreateGameObject("Slot");
        slot.transform().SetPosition(glm::vec3(2.0f, 0.0f, 30.0f));
        auto& ball = runtime->scene().CreateGameObject("FinishingBall");
        auto& locomotion = ball.AddComponent<Game::BallLocomotion>();
        locomotion.isPlayer = true;
        locomotion.IsNPC = c.racer;
        locomotion.StartMovement(16.0f, 1.0f);
        FakeFinish finish;
        int finished = 0;
        // The score carries over from case to case, so each one is judged by its difference.
        const int before = score.GameScore();
        locomotion.PlayRaceFinishLineAnimation(&finish, c.place, &slot.transform(), true,
                                               [&] { ++finished; });
        // Crossing the line a second time must change nothing: if it counted, first place would
        // earn 400, list its effect twice and run the finish action twice.
        locomotion.PlayRaceFinishLineAnimation(&finish, c.place, &slot.transform(), true,
                                               [&] { ++finished; });
        Seconds(1.0f);
        EXPECT_NEAR(glm::length(ball.transform().position() - slot.transform().position()), 0.0f, 1e-4f);
        EXPECT_EQ(score.GameScore() - before, c.money) << "place " << c.place;
        EXPECT_EQ(finish.effects, c.effects);
        EXPECT_FALSE(locomotion.MovementEnabled()) << "stops in its slot";
        EXPECT_EQ(finished, 0);
        // Also carries the animation past its end while finish and finished, which the calls above
        // refer to, are still in scope.
        Seconds(2.0f);
        EXPECT_EQ(finished, 1) << "the finish action runs once, 2 s later";
    }
}

TEST_F(PlayerStageTest, InARaceLevelTheCountdownStartsTheBall) {
    raceLevel = true;
    Game::PlayerManager& player = StartLevel();
    EXPECT_FALSE(player.PlayerController()->enabled());
    EXPECT_FALSE(player.CameraTargetController()->enabled());
    FakePresentation& presentation = AddPresentation();
    // The expected list holds a single entry: in a race level, setting the number colours the
    // label and asks for no pulse.
    player.SetNumberLevel(4);
    EXPECT_EQ(presentation.calls, (std::vector<std::string>{"colorize"}));
    player.StartMovement();
    EXPECT_TRUE(player.PlayerController()->enabled());
    EXPECT_TRUE(player.CameraTargetController()->enabled());
    EXPECT_EQ(State(), Game::GameState::InGame);
}

TEST_F(PlayerStageTest, TheHolderCreatesTheBallUnderItselfOnTheTrack) {
    BuildLevel();
    int created = 0;
    // Subscribed before the first step, because the ball is created during that step and the event
    // would otherwise be missed. The holder itself is already reachable through Instance() by
    // then.
    auto subscription = holder->OnPlayerCreated.SubscribeScoped([&] { ++created; });
    EXPECT_EQ(Game::PlayerHolder::Instance(), holder);
    runtime->Step();
    ASSERT_EQ(created, 1);
    Game::PlayerManager& player = Player();
    EXPECT_EQ(player.Follower(), follower);
    EXPECT_EQ(player.FollowerParent(), &holder->transform());
    EXPECT_TRUE(player.IsInitialized());
    // The ball hangs under a root of its own, which rests at the holder's origin, so the ball can
    // move sideways within the root while the holder rides the track.
    platform::Transform* root = player.transform().parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), &holder->transform());
    EXPECT_EQ(root->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(player.NumberLevelTextHolder()->text(), std::to_string(player.startNumberLevel));
}

TEST_F(PlayerStageTest, AnUnknownBallTemplateStopsWithItsName) {
    ballTemplate = "NoSuchBall";
    BuildLevel();
    runtime->Step();
    // The error is raised during the step, not while the level is built, and has to contain the
    // requested name. No player is left behind in the holder.
    EXPECT_NE(runtime->scene().fatalError().find("NoSuchBall"), std::string::npos)
        << runtime->scene().fatalError();
    EXPECT_EQ(holder->PlayerManager(), nullptr);
}

}  // namespace
