/*
 * Runs a level against the doubles of level_fakes.h, where time passes only when a test steps the
 * runtime. A test sets the doubles' answers, builds a level with MakeLevel, steps through its
 * start, then changes the game state or wins or fails the level. Results are read from the
 * journal, the counters, the analytics log and the global render settings. The services are
 * process-wide and are installed and removed around each test. The last test puts the level
 * manager in the level's place and loads a race through it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/render_settings.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/storage/settings_store.h"
#include "remote/publisher_extension.h"
#include "shell/level/level_fakes.h"
#include "shell/locator/singleton.h"
#include "shell/state/game_state_handler.h"
#include "support/temp_folder.h"

namespace {

using level_fakes::Count;
using level_fakes::Has;

// Counts matching lines, each at most once. The closing quote is part of the search, so a name
// that merely starts the same does not match.
int CountEvents(const platform::AnalyticsLog& log, const std::string& name) {
    int count = 0;
    for (const std::string& line : log.recordedLines()) {
        count += line.find("\"event\":\"" + name + "\"") != std::string::npos ? 1 : 0;
    }
    return count;
}

// A plain scene with the game-state handler, a game manager double, recording managers of
// the other parts and one level under test.
class LevelTest : public ::testing::Test {
protected:
    // Clears the process-wide state first, then installs this test's own services, and only then
    // creates components, so nothing made here can meet an earlier test's singletons, cached
    // remote values or render settings.
    void SetUp() override {
        TavloCore::Singleton::RemoveAll();
        Game::PublisherExtension::ResetCachesForTesting();
        platform::RenderSettings::ResetCurrent();
        platform::SettingsStore::SetCurrent(&settings);
        platform::RemoteConfig::SetCurrent(&remote);
        platform::AnalyticsLog::SetCurrent(&analytics);
        auto& managers = runtime.scene().CreateGameObject("Managers");
        // The scene owns these components; the fixture's pointers only borrow them and hold for as
        // long as the runtime does.
        states = &managers.AddComponent<Game::GameStateHandler>();
        gameManager = &managers.AddComponent<level_fakes::FakeGameManager>();
        gameManager->record.levelNumber = 4;  // displayed as level 5
        services = &managers.AddComponent<level_fakes::RecordingServices>();
    }
    void TearDown() override {
        // The factory is static and may hold a lambda that captured a test's locals by reference.
        // Left in place, it would be called in a later test after those locals are gone.
        Game::Level::SetStoreForceOpenFactory(nullptr);
        TavloCore::Singleton::RemoveAll();
        Game::PublisherExtension::ResetCachesForTesting();
        platform::RenderSettings::ResetCurrent();
        // The globals point at members of this fixture, which are destroyed right after TearDown,
        // so they are cleared while the members still exist.
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::RemoteConfig::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(nullptr);
    }

    // Builds a level with a two-slot road, one additional road and one road cap; `extend`
    // adds content under the root inside the same build.
    Game::Level& MakeLevel(const std::function<void(platform::GameObject& root)>& extend = nullptr) {
        // The scope stays open until the function returns, so the fields set below and the content
        // from extend belong to the same build as the level. Tests rely on this: they read the
        // collected targets, pickups and enemies straight after the call, before any Step.
        platform::Scene::BuildScope scope(runtime.scene());
        auto& root = runtime.scene().CreateGameObject("Level");
        auto& level = root.AddComponent<Game::Level>();
        // The base of the MaxPlayerLevel checks: 30 stays 30 without scaling and grows with it.
        level.maxPlayerLevel = 30.0f;
        level.skyboxMaterial = platform::MakeMaterial("Sky", glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
        level.fogColor = glm::vec4(0.4f, 0.5f, 0.6f, 1.0f);
        level.roadMaterial = platform::MakeMaterial("Road", glm::vec4(1, 0, 0, 1));
        level.sideMaterial = platform::MakeMaterial("Side", glm::vec4(0, 1, 0, 1));
        // Both slots start empty, so a material found there later was put there by the level. Slot
        // 0 takes the road and slot 1 its side.
        auto twoSlots = [] { return std::vector<platform::MaterialRef>{nullptr, nullptr}; };
        level.roadRenderer = &runtime.scene()
                                  .CreateGameObject("Road", &root.transform())
                                  .AddComponent<platform::MeshRenderer>(nullptr, twoSlots());
        level.additionalRoads.emplace_back(&runtime.scene()
                                                .CreateGameObject("SideRoad", &root.transform())
                                                .AddComponent<platform::MeshRenderer>(nullptr, twoSlots()));
        // Made without materials; the start of the level is expected to give it exactly one, the
        // side material.
        level.capRoadRendererList.emplace_back(&runtime.scene()
                                                    .CreateGameObject("Cap", &root.transform())
                                                    .AddComponent<platform::MeshRenderer>());
        if (extend) extend(root);
        return level;
    }

    // Only creates the object and its component; the scene owns both, and the reference stays
    // valid while the object lives. Called from an extend function, it adds content while the
    // level is still being built, so the level can collect it.
    template <class T>
    T& AddUnder(platform::GameObject& root, const std::string& name) {
        return runtime.scene().CreateGameObject(name, &root.transform()).AddComponent<T>();
    }

    // The order matters. The settings store needs the folder's path when it is made. Members are
    // destroyed in reverse, so the runtime with its scene goes before the log and the stores, and
    // the folder goes last.
    testing_support::TempFolder folder;
    platform::SettingsStore settings{folder.path() / "settings.json"};
    platform::RemoteConfig remote;
    platform::AnalyticsLog analytics;
    platform::Runtime runtime;
    Game::GameStateHandler* states = nullptr;
    level_fakes::FakeGameManager* gameManager = nullptr;
    level_fakes::RecordingServices* services = nullptr;
};

TEST_F(LevelTest, PrepareStartSetsInitAndTheAuthoredLook) {
    // Leaves Init on purpose, so that finding Init afterwards proves the level set it.
    states->ChangeGameState(Game::GameState::InGame);
    Game::Level& level = MakeLevel();
    runtime.Step();

    EXPECT_TRUE(level.IsInitialized());
    EXPECT_EQ(states->CurrentState(), Game::GameState::Init);
    const platform::RenderSettings& look = platform::RenderSettings::Current();
    EXPECT_EQ(look.skybox, level.skyboxMaterial);
    EXPECT_EQ(look.fogColor, level.fogColor);
    EXPECT_TRUE(look.fog);
    EXPECT_EQ(level.roadRenderer->sharedMaterial(0), level.roadMaterial);
    EXPECT_EQ(level.roadRenderer->sharedMaterial(1), level.sideMaterial);
    EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(0), level.roadMaterial);
    EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(1), level.sideMaterial);
    ASSERT_EQ(level.capRoadRendererList[0]->materialCount(), 1u);
    EXPECT_EQ(level.capRoadRendererList[0]->sharedMaterial(0), level.sideMaterial);
    EXPECT_EQ(level.SpawnedSideMaterial(), level.sideMaterial);
    // Compares the whole journal, so an extra, missing or reordered call fails the test. The 5 is
    // the record's level number 4 plus one.
    EXPECT_EQ(services->journal,
              (level_fakes::Journal{"CloseSpecialOfferCostumeDisplay", "OpenStartUpgradePanel",
                                    "OpenSpecialOfferPopup", "SetCurrentLevelNumber 5", "ShowGameModesButton",
                                    "PrepareNextEndReward"}));
}

TEST_F(LevelTest, RemoteLooksReplaceTheAuthoredOneAndFogFollowsItsSwitches) {
    auto& looks = runtime.scene().CreateGameObject("Looks").AddComponent<level_fakes::FakeLookSource>();
    Game::RemoteMaterialSettings forLevel5{platform::MakeMaterial("R5", glm::vec4(1)),
                                           platform::MakeMaterial("S5", glm::vec4(1)),
                                           platform::MakeMaterial("Sky5", glm::vec4(1)), glm::vec4(0.9f)};
    looks.overriddenLevel = 5;
    looks.overrideLook = forLevel5;
    looks.sideRoad = platform::MakeMaterial("SideRoad5", glm::vec4(1));
    looks.sideRoadSide = platform::MakeMaterial("SideRoadSide5", glm::vec4(1));
    looks.sideRoadSecondSide = platform::MakeMaterial("SideRoadSecond5", glm::vec4(1));
    {
        Game::Level& level = MakeLevel();
        // Has to happen before the first step, because the looks are applied when the level
        // starts. The third slot shows that a side road with room for it also gets the second side
        // material.
        level.additionalRoads[0]->SetSharedMaterials({nullptr, nullptr, nullptr});  // a side road with three slots
        runtime.Step();
        EXPECT_EQ(platform::RenderSettings::Current().skybox, forLevel5.SkyboxMaterial);
        EXPECT_EQ(platform::RenderSettings::Current().fogColor, forLevel5.FogColor);
        EXPECT_EQ(level.roadRenderer->sharedMaterial(0), forLevel5.RoadMaterial);
        EXPECT_EQ(level.SpawnedSideMaterial(), forLevel5.RoadSideMaterial);
        EXPECT_FALSE(level.RandRemoteSettings());
        EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(0), looks.sideRoad) << "side roads: their own looks";
        EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(1), looks.sideRoadSide);
        EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(2), looks.sideRoadSecondSide);
        // Removes the first level before the second is made, so the looks checked further down
        // come from the second alone.
        platform::Destroy(level.gameObject());
        runtime.Step();
    }
    // A prepared random look wins over both; fog off and no fog colour change by remote switch.
    Game::RemoteMaterialSettings random{platform::MakeMaterial("Rr", glm::vec4(1)),
                                        platform::MakeMaterial("Sr", glm::vec4(1)),
                                        platform::MakeMaterial("Skyr", glm::vec4(1)), glm::vec4(0.2f)};
    // The override for level 5 is still set, so the random look has to win against it and against
    // the authored one.
    looks.randomLooks = {random};
    remote.SetOverride("v0_enable_fog", "false");
    remote.SetOverride("v0_use_fog_color_change", "false");
    Game::PublisherExtension::ResetCachesForTesting();  // remote values are read once per run
    platform::RenderSettings::ResetCurrent();
    // Read after the reset, so it is the default colour; the level must leave it alone with the
    // colour switch off.
    const glm::vec4 fogBefore = platform::RenderSettings::Current().fogColor;
    Game::Level& level = MakeLevel();
    runtime.Step();
    ASSERT_TRUE(level.RandRemoteSettings());
    EXPECT_EQ(platform::RenderSettings::Current().skybox, random.SkyboxMaterial);
    EXPECT_EQ(level.roadRenderer->sharedMaterial(0), random.RoadMaterial);
    EXPECT_EQ(level.roadRenderer->sharedMaterial(1), random.RoadSideMaterial);
    EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(0), random.RoadMaterial) << "side roads follow the random look";
    EXPECT_EQ(level.additionalRoads[0]->sharedMaterial(1), random.RoadSideMaterial);
    EXPECT_FALSE(platform::RenderSettings::Current().fog);
    EXPECT_EQ(platform::RenderSettings::Current().fogColor, fogBefore);
}

TEST_F(LevelTest, SpecialOfferWaitsForTheAdsAndNotPastTheStart) {
    services->adsInitialized = false;
    Game::Level& level = MakeLevel();
    runtime.Step();
    EXPECT_TRUE(Has(services->journal, "CloseSpecialOfferPopup"));
    EXPECT_FALSE(Has(services->journal, "OpenSpecialOfferPopup"));
    ASSERT_EQ(services->whenAdsInitialized.size(), 1u);
    // Plays the part of the ads becoming ready while the level still waits at its start, so the
    // popup opens now.
    services->whenAdsInitialized[0]();
    EXPECT_EQ(Count(services->journal, "OpenSpecialOfferPopup"), 1);

    // The same stored call is run again after the start. The count must stay at 1, so the call
    // itself has to check whether the run has begun.
    level.StartLevel();
    services->whenAdsInitialized[0]();
    EXPECT_EQ(Count(services->journal, "OpenSpecialOfferPopup"), 1) << "the run has started";
}

TEST_F(LevelTest, StartRoutineSpansTwoFrames) {
    std::vector<level_fakes::FakeCollectable*> targets;
    level_fakes::FakeEnemy* enemy = nullptr;
    Game::Level& level = MakeLevel([&](platform::GameObject& root) {
        // Deliberately out of track order, so that collecting in hierarchy order (0.7 first) can
        // be told from the later sort (0.2 first).
        for (double percent : {0.7, 0.2, 0.5}) {
            auto& target = AddUnder<level_fakes::FakeCollectable>(root, "Pickup");
            target.percent = percent;
            targets.push_back(&target);
        }
        enemy = &AddUnder<level_fakes::FakeEnemy>(root, "Enemy");
    });
    level_fakes::FakeStoreForceOpen* store = nullptr;
    // Setting the factory after MakeLevel is early enough, because the level asks for it on its
    // first frame and not at creation.
    Game::Level::SetStoreForceOpenFactory([&](platform::GameObject& levelObject) {
        store = &levelObject.AddComponent<level_fakes::FakeStoreForceOpen>();
        return store;
    });
    // Creation: targets collected in hierarchy order and initialized.
    ASSERT_EQ(level.NpcTargets().size(), 3u);
    EXPECT_EQ(targets[0]->npcInits, 1);
    EXPECT_FALSE(level.IsInitialized());

    runtime.Step();
    EXPECT_TRUE(level.IsInitialized());
    ASSERT_NE(store, nullptr) << "the forced opening joins the level at start";
    // The first frame only attaches the store check and marks the level initialized. The check
    // itself, the enemy registrations and the sort wait for the second frame.
    EXPECT_EQ(store->checks, 0);
    EXPECT_EQ(enemy->registrations, 0);
    EXPECT_DOUBLE_EQ(level.NpcTargets()[0]->Percent(), 0.7);

    runtime.Step();
    EXPECT_EQ(store->checks, 1);
    EXPECT_EQ(enemy->registrations, 1);
    std::vector<double> order;
    for (const Game::INpcTarget* target : level.NpcTargets()) order.push_back(target->Percent());
    EXPECT_EQ(order, (std::vector<double>{0.2, 0.5, 0.7}));

    // Further frames must not repeat the work of the start routine.
    runtime.StepFrames(3);
    EXPECT_EQ(store->checks, 1);
    EXPECT_EQ(enemy->registrations, 1);
}

TEST_F(LevelTest, GameStateStartsTheLevelOnceAndTheBonusTurnsTheFogOff) {
    Game::Level& level = MakeLevel();
    runtime.Step();
    // Drops the entries from the level's preparation, so the comparison below sees only what the
    // start itself calls.
    services->journal.clear();
    states->ChangeGameState(Game::GameState::InGame);
    // The repeated change must not start the level again: one event is logged and each closing
    // call appears once in the journal.
    states->ChangeGameState(Game::GameState::InGame);
    EXPECT_TRUE(level.IsGameStarted());
    EXPECT_EQ(CountEvents(analytics, "level_started"), 1);
    EXPECT_NE(analytics.recordedLines().back().find("\"level\":5"), std::string::npos);
    EXPECT_EQ(services->journal, (level_fakes::Journal{"CloseGameModeButtonsAndPanel",
                                                       "CloseSpecialOfferPopup", "CloseStartUpgradePanel"}));

    // The bound lies above 0.98 and no higher than 0.995, so a progress just short of 1 still
    // unlocks the reward.
    const std::pair<float, bool> unlockCases[] = {{0.98f, false}, {0.995f, true}, {1.0f, true}};
    for (auto [progress, unlocks] : unlockCases) {
        services->journal.clear();
        services->hasEndReward = true;
        services->endRewardProgress = progress;
        // Switched back on in each round; otherwise the fog check would pass on what the previous
        // round left.
        platform::RenderSettings::Current().fog = true;
        // The second and third rounds go from Bonus to Bonus, and the level must react each time.
        // Unlike the start, the bonus reaction is not limited to once per level.
        states->ChangeGameState(Game::GameState::Bonus);
        EXPECT_FALSE(platform::RenderSettings::Current().fog);
        EXPECT_TRUE(Has(services->journal, "PlaySpeedBoostEffect"));
        EXPECT_EQ(Has(services->journal, "UnlockEndRewardCosmetic"), unlocks) << progress;
    }
}

TEST_F(LevelTest, LevelStopsFollowingTheGameStateWhenDisabled) {
    Game::Level& level = MakeLevel();
    runtime.Step();
    // Turned off after its start, so the level had time to follow the game state and has to stop
    // doing so.
    level.gameObject().SetActive(false);
    states->ChangeGameState(Game::GameState::InGame);
    EXPECT_FALSE(level.IsGameStarted());
}

TEST_F(LevelTest, WinSequenceRunsOnceAndShowsTheEndPopupAfterASecond) {
    Game::Level& level = MakeLevel();
    runtime.Step();
    int winActions = 0;
    level.OnWinAction.Subscribe([&] { ++winActions; });
    services->journal.clear();

    level.WinLevel();
    // A repeated win on the same level has to be ignored: one save, one event, one effect and one
    // ad request.
    level.WinLevel();
    EXPECT_EQ(gameManager->winSaves, 1);
    EXPECT_EQ(CountEvents(analytics, "level_completed"), 1);
    EXPECT_EQ(Count(services->journal, "PlayWinEffect"), 1);
    // No costume offer opens here, so the ad request does not wait. The 5 is the displayed level
    // number.
    EXPECT_EQ(services->interstitialLevels, std::vector<int>{5}) << "asked for at once";

    runtime.StepFrames(50);  // 0.83 s
    EXPECT_FALSE(Has(services->journal, "OpenOfferChoice"));
    // Now 62 frames have passed, about 1.03 seconds, just beyond the one-second wait.
    runtime.StepFrames(12);
    EXPECT_EQ(Count(services->journal, "OpenOfferChoice"), 1);
    EXPECT_EQ(Count(services->journal, "ResetExtraStartLevel"), 1);
    // The offer choice answered that it did not open, so the win action follows at once without a
    // close call.
    EXPECT_EQ(winActions, 1);
    runtime.StepFrames(120);
    EXPECT_EQ(winActions, 1);
}

TEST_F(LevelTest, OpenPopupsDelayTheWinScreenUntilTheyClose) {
    // Both popups will open, and a full end reward gives the level a reason to show the costume
    // offer, so the two have to be closed one after the other.
    services->offerChoiceOpens = true;
    services->costumeOfferOpens = true;
    services->hasEndReward = true;
    services->endRewardProgress = 1.0f;
    Game::Level& level = MakeLevel();
    runtime.Step();
    int winActions = 0;
    level.OnWinAction.Subscribe([&] { ++winActions; });

    level.WinLevel();
    EXPECT_TRUE(Has(services->journal, "OpenCostumeOffer end reward"));
    EXPECT_TRUE(services->interstitialLevels.empty()) << "waits for the costume offer";
    // Two seconds, well past the usual wait, so only the open costume offer can be holding the
    // offer choice back.
    runtime.StepFrames(120);
    EXPECT_FALSE(Has(services->journal, "OpenOfferChoice"));

    // Closing the costume offer asks for the ad and opens the offer choice right away, as its wait
    // has already passed. The new popup's close call is queued for the next ClosePopups, which is
    // why the win action has not run yet.
    services->ClosePopups();  // the costume offer
    EXPECT_TRUE(Has(services->journal, "OpenOfferChoice"));
    EXPECT_EQ(services->interstitialLevels, std::vector<int>{5});
    EXPECT_EQ(winActions, 0);
    services->ClosePopups();  // the offer choice
    EXPECT_EQ(winActions, 1);
}

TEST_F(LevelTest, RaceLevelReportsToTheRaceLevelsAndKeepsItsIndex) {
    // The setting holds a zero-based index, so 2 is reported to the race levels as race number 3.
    settings.SetInt("RaceLevel", 2);
    services->interstitialEnabled = true;
    gameManager->record.levelIndex = 7;
    level_fakes::FakeRaceLevel* race = nullptr;
    Game::Level& level = MakeLevel(
        [&](platform::GameObject& root) { race = &root.AddComponent<level_fakes::FakeRaceLevel>(); });
    // Checked before any step: the race component under the root is recognised when the level is
    // built.
    EXPECT_TRUE(level.IsRaceLevel());
    EXPECT_EQ(race->costumeClears, 1);
    runtime.Step();
    EXPECT_TRUE(Has(services->journal, "ShowReturnToMainGameButton"));

    states->ChangeGameState(Game::GameState::InGame);
    EXPECT_TRUE(level.IsGameStarted());
    EXPECT_EQ(CountEvents(analytics, "level_started"), 0) << "races report their own start";

    // Fails first and wins afterwards on the same level, so a fail must not block a later win. It
    // must not move the saved index either, or the win would report race 4.
    level.FireLevelFailCase();
    EXPECT_TRUE(Has(services->journal, "RaceLevelFailed 3"));

    level.WinLevel();
    EXPECT_TRUE(Has(services->journal, "RaceLevelCompleted 3"));
    // The win raises the saved index from 2 to 3, after reporting the race under its old index
    // plus one.
    EXPECT_EQ(settings.GetInt("RaceLevel"), 3);
    platform::SettingsStore reopened(folder.path() / "settings.json");
    EXPECT_EQ(reopened.GetInt("RaceLevel"), 3) << "flushed at once";
    EXPECT_EQ(gameManager->raceWinSaves, 1);
    EXPECT_EQ(gameManager->winSaves, 0);
    EXPECT_TRUE(Has(services->journal, "ResetExtraStartLevel"));
    // A race passes the record's level index as it stands, 7 here, where an ordinary level passes
    // its displayed number.
    EXPECT_EQ(services->interstitialLevels, std::vector<int>{7}) << "with the record's level index";
    EXPECT_EQ(CountEvents(analytics, "level_completed"), 0);
}

TEST_F(LevelTest, GenericOffersFollowTheirGates) {
    // At 100 percent the offer does not depend on chance.
    remote.SetOverride("v1_generic_offer_show_percent", "100");
    // Equal to the displayed level number, which is enough for the game modes to be offered.
    services->gameModesShowLevelNumber = 5;
    Game::Level& level = MakeLevel();
    runtime.StepFrames(2);
    EXPECT_TRUE(Has(services->journal, "OfferGameModes")) << "the game modes come first";
    EXPECT_TRUE(gameManager->record.gameModesOffered);
    EXPECT_EQ(gameManager->recordWrites, 1);

    services->journal.clear();
    level.OfferGenericRandom(true);
    int offers = 0;
    // A match at position 0 is a prefix test. Kind and amount are left open because the choice is
    // random, and "OfferGameModes" does not match the prefix.
    for (const auto& entry : services->journal) offers += entry.rfind("OfferGeneric", 0) == 0 ? 1 : 0;
    EXPECT_EQ(offers, 1);
    // The displayed number is remembered, and this is what stops the second call below on the same
    // level.
    EXPECT_EQ(gameManager->record.lastGenericOfferShownLevelNumber, 5);

    services->journal.clear();
    level.OfferGenericRandom(true);
    EXPECT_TRUE(services->journal.empty()) << "already offered on this level";
}

TEST_F(LevelTest, DistanceBasedScalingRaisesCollectablesEnemiesAndTheRange) {
    // Random mode with 12 random levels passed, cap 100 and divisor 5 (the random list): f = 3.
    gameManager->inRandomOrder = true;
    gameManager->passedRandomLevels = 12;
    gameManager->divisionValue = 3;
    std::vector<level_fakes::FakeCollectable*> main;
    level_fakes::FakeCollectable* side = nullptr;
    level_fakes::FakeEnemy* late = nullptr;
    level_fakes::FakeEnemy* early = nullptr;
    Game::Level& level = MakeLevel([&](platform::GameObject& root) {
        // Out of order on purpose: the level has to sort the pickups by track position when it is
        // built, as the front element below shows.
        for (double percent : {0.6, 0.1, 0.3, 0.2, 0.4}) {
            main.push_back(&AddUnder<level_fakes::FakeCollectable>(root, "Pickup"));
            main.back()->percent = percent;
        }
        side = &AddUnder<level_fakes::FakeCollectable>(root, "SidePickup");
        // Placed between main-road pickups and before the late enemy, so that counting it by
        // mistake would change the enemy's raise.
        side->percent = 0.35;
        side->forSideRoad = true;
        late = &AddUnder<level_fakes::FakeEnemy>(root, "Late");
        late->percent = 0.45;
        early = &AddUnder<level_fakes::FakeEnemy>(root, "Early");
        early->percent = 0.05;
    });
    ASSERT_EQ(level.MainRoadCollectables().size(), 5u);
    EXPECT_DOUBLE_EQ(level.MainRoadCollectables().front()->TrackPercent(), 0.1);
    EXPECT_EQ(level.SideRoadCollectables().size(), 1u);
    ASSERT_EQ(level.Enemies().size(), 2u);
    EXPECT_EQ(level.Enemies().front(), early);

    runtime.Step();
    for (auto* collectable : main) EXPECT_EQ(collectable->amount, 3);
    EXPECT_EQ(side->amount, 3);
    // Main-road pickups at 0.1, 0.2, 0.3 and 0.4 lie before 0.45, and 4 times 3 is 12. The
    // side-road pickup at 0.35 is left out; with it the raise would be 15.
    EXPECT_EQ(late->numberLevel, 12) << "behind 4 main-road collectables";
    // At 0.05 no pickup lies before it, so it is not raised.
    EXPECT_EQ(early->numberLevel, 0);
    // Adds up to 57: the base of 30, five main-road pickups raised by 3 each, and 12 more, the
    // amount the late enemy rose by. The side-road pickup's 3 is not part of it.
    EXPECT_FLOAT_EQ(level.MaxPlayerLevel(), 30.0f + 3 * 5 + 12);
}

TEST_F(LevelTest, DistanceBasedScalingStaysOffOutsideRandomModeOrBySwitch) {
    level_fakes::FakeCollectable* pickup = nullptr;
    Game::Level& notRandom = MakeLevel([&](platform::GameObject& root) {
        pickup = &AddUnder<level_fakes::FakeCollectable>(root, "Pickup");
    });
    runtime.Step();
    // The game manager double is out of random mode by default and reports zero passed levels, so
    // nothing is raised.
    EXPECT_EQ(pickup->amount, 0);
    EXPECT_FLOAT_EQ(notRandom.MaxPlayerLevel(), 30.0f);

    remote.SetOverride("v0_use_distance_based_random_scale", "false");
    Game::PublisherExtension::ResetCachesForTesting();  // remote values are read once per run
    // Random mode with 12 levels passed would raise the pickup, as in the test above, so only the
    // switch can keep it at 0.
    gameManager->inRandomOrder = true;
    gameManager->passedRandomLevels = 12;
    Game::Level& switchedOff = MakeLevel([&](platform::GameObject& root) {
        pickup = &AddUnder<level_fakes::FakeCollectable>(root, "Pickup");
    });
    // With the switch off the pickups are not even collected when the level is built.
    EXPECT_TRUE(switchedOff.MainRoadCollectables().empty());
    runtime.Step();
    EXPECT_EQ(pickup->amount, 0);
}

TEST_F(LevelTest, RaceModeLoadsTheSavedRaceLevelInsteadOfTheList) {
    settings.SetInt("RaceLevel", 4);
    services->gameModeName = "Race";
    auto& raceRoot = runtime.scene().CreateGameObject("Race_5");
    // The test makes the race level itself, and the double hands it back when the manager asks for
    // a race.
    services->raceLevel = &raceRoot.AddComponent<Game::Level>();
    auto& manager = runtime.scene().CreateGameObject("LevelManager").AddComponent<Game::LevelManager>();
    // A list entry that is not the race level, so a load taken from the list could not pass the
    // checks below.
    manager.levelList = {"NoSuchTemplate"};
    manager.Initialize();
    Game::LevelMono* afterLoad = nullptr;
    // Keeps the level passed with the latest event. It starts out null, so the later change from
    // the race level back to null shows that the event also fires when nothing was loaded.
    manager.OnAfterLevelLoad.Subscribe(
        [&](const Game::AfterLevelLoadEventArgs& args) { afterLoad = args.CurrentLevelMono; });

    manager.LoadLevel(0);
    EXPECT_TRUE(Has(services->journal, "LoadRaceLevel 4"));
    EXPECT_TRUE(Has(services->journal, "StartRaceLevel 5"));
    EXPECT_EQ(manager.CurrentLevel(), services->raceLevel);
    EXPECT_EQ(afterLoad, services->raceLevel);

    services->gameModeName = "Other";
    // Neither a race nor a list level is loaded, and the manager must drop the race level it held
    // instead of keeping it as current.
    manager.LoadLevel(0);
    EXPECT_EQ(manager.CurrentLevel(), nullptr) << "other modes load no list level";
    EXPECT_EQ(afterLoad, nullptr);
}

}  // namespace
