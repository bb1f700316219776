#pragma once
// A headless runtime with a level that ends in the bonus stage: tweens, physics and input
// systems, the game state handler, an input manager, the score manager, a recording game
// manager (save record, saves, win actions), and a level built in code: a straight main road
// along +z, the PlayerHolder on it and the BonusHolder at its end. The ball gets its bonus
// collider when it is created. Frames are 1/60 s. Process-wide state (locator, object
// registry, remote values, upgrade values, installed hooks) is reset around each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bonus/rules/bonus_type_alternative.h"
#include "bonus/rules/bonus_type_default.h"
#include "bonus/stage/bonus_analytics.h"
#include "bonus/stage/bonus_holder.h"
#include "bonus/stage/bonus_manager.h"
#include "bonus/stage/bonus_save_data.h"
#include "bonus/templates/bonus_templates.h"
#include "bonus/walls/bonus_wall_base.h"
#include "input/input_manager.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tween_system.h"
#include "player/ball_feedback.h"
#include "player/player_analytics.h"
#include "player/player_ball_template.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "player/player_upgrade_values.h"
#include "player/presentation/player_bonus_collision.h"
#include "remote/publisher_extension.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"
#include "shell/state/loading_state_handler.h"
#include "upgrades/values/upgrade_values.h"
#include "support/recording_game_manager.h"
#include "upgrades/values/upgrade_values_for_player.h"

namespace bonus_test {

// The game manager as the level and the stage see it: the save record, with counts of the
// saves and of the win's save actions.
using testing_support::RecordingGameManager;

inline void ResetBonusProcessState() {
    TavloCore::Singleton::RemoveAll();
    TavloCore::TavloObjectHelper::ClearAll();
    Game::PublisherExtension::ResetCachesForTesting();
    Game::LoadingStateHandler::ChangeLoadingStatus(false);
    Game::BallFeedback::SetPlayer(nullptr);
    Game::PlayerAnalytics::SetSender({});
    Game::BonusAnalytics::SetSender({});
    Game::UpgradeValuesForPlayer::Uninstall();
    Game::UpgradeValues::ResetForTesting();
    Game::BonusSaveData::PlayerScore = 0;
    Game::BonusSaveData::PlayerDistance = 0.0f;
}

enum class Rules { Default, Alternative };

class BonusScene : public ::testing::Test {
protected:
    static constexpr float kMainRoadLength = 40.0f;

    BonusScene() {
        ResetBonusProcessState();
        platform::RemoteConfig::SetCurrent(&remote);
        platform::AnalyticsLog::SetCurrent(&analytics);
        Game::UpgradeValuesForPlayer::Install();
        Game::RegisterPlayerBallTemplate();
        Game::RegisterBonusStageTemplates();
    }
    ~BonusScene() override {
        runtime.reset();
        ResetBonusProcessState();
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::RemoteConfig::SetCurrent(nullptr);
    }

    // The scene and the level; `rules` picks the rule set through "v1_bonus_type_switch".
    // Runs the frames in which the ball is created (and given `ballLevel` and, unless told
    // otherwise, its bonus collider) and the stage is built.
    void BuildLevel(Rules rules, int ballLevel, bool withBonusCollider = true) {
        remote.SetOverride("v1_bonus_type_switch", rules == Rules::Default ? "true" : "false");
        platform::Scene& scene = runtime->scene();
        states = &scene.CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
        scene.CreateGameObject("InputManager").AddComponent<Game::InputManager>();
        TavloCore::Singleton::Get<Game::InputManager>();
        score = &scene.CreateGameObject("ScoreManager").AddComponent<Game::ScoreManager>();
        gameManager = &scene.CreateGameObject("GameManager").AddComponent<RecordingGameManager>();
        gameManager->record = record;
        auto& root = scene.CreateGameObject("TestLevel");
        level = &root.AddComponent<Game::Level>();
        auto& roadObject = scene.CreateGameObject("MainRoad", &root.transform());
        road = &roadObject.AddComponent<platform::SplineComputer>(
            platform::ControlPointsAt({{0, 0, 0}, {0, 0, kMainRoadLength * 0.5f}, {0, 0, kMainRoadLength}}));
        auto& holderObject = scene.CreateGameObject("PlayerHolder", &root.transform());
        follower = &holderObject.AddComponent<platform::SplineFollower>();
        follower->SetSpline(road);
        follower->SetPercent(0.0);
        follower->SetFollow(false);
        holderObject.AddComponent<Game::PlayerHolder>();
        bonusHolder = Game::AddBonusHolder(scene, root.transform(), *road, Game::BonusTemplateNames::Stage)
                          .GetComponent<Game::BonusHolder>();
        runtime->Step();  // the ball and the stage object are created
        Game::PlayerManager& ball = Player();
        if (withBonusCollider) Game::AddPlayerBonusCollision(ball);
        ball.SetNumberLevel(ballLevel);
        runtime->Step();  // the stage builds its row
        ASSERT_NE(Rules(), nullptr) << "the stage built no rule set";
    }

    // The first touch's effect: the ball rolls and the game state is InGame.
    void StartRolling() { Player().StartMovement(); }
    // Rolls to the end of the main road and enters the stage.
    void EnterStage() {
        StartRolling();
        const int frames = runtime->StepUntil([&] { return State() == Game::GameState::Bonus; }, 600);
        ASSERT_EQ(State(), Game::GameState::Bonus) << "not on the stage after " << frames << " frames";
        savesAtEntry = gameManager->saveCount;
    }
    // Saves of the record since the ball entered the stage (the level itself may save before).
    int SavesDuringRun() const { return gameManager->saveCount - savesAtEntry; }
    // Steps until the level has run its win (or `seconds` of game time passed).
    void RunUntilWon(float seconds = 30.0f) {
        runtime->StepUntil([&] { return gameManager->winActionCount > 0; },
                           static_cast<int>(seconds * 60.0f));
    }
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Game::PlayerManager& Player() const { return *Game::PlayerHolder::Instance()->PlayerManager(); }
    Game::BonusManager& Stage() const { return *bonusHolder->Stage(); }
    Game::BonusTypeBase* Rules() const { return bonusHolder->Stage() ? Stage().BonusType() : nullptr; }
    Game::GameState State() const { return states->CurrentState(); }
    std::vector<Game::BonusWallBase*> Walls() const {
        std::vector<Game::BonusWallBase*> walls;
        for (const auto& wall : Rules()->BonusWallList()) walls.push_back(wall.get());
        return walls;
    }
    std::vector<int> WallNumbers() const {
        std::vector<int> numbers;
        for (Game::BonusWallBase* wall : Walls()) numbers.push_back(wall ? wall->WallNumber : -1);
        return numbers;
    }
    float WallDistance(size_t index) const { return Walls().at(index)->SplinePositioner()->distance(); }
    float EndDistance() const { return Rules()->bonusEnd->Positioner()->distance(); }
    // The analytics lines naming `event`.
    int EventCount(const std::string& event) const {
        int count = 0;
        for (const std::string& line : analytics.recordedLines()) {
            count += line.find("\"event\":\"" + event + "\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    platform::RemoteConfig remote;
    platform::AnalyticsLog analytics;
    // The save record the level starts with (copied into the game manager by BuildLevel).
    Game::ActiveSaveData record;
    std::unique_ptr<platform::Runtime> runtime = std::make_unique<platform::Runtime>();
    platform::InputSystem& input = runtime->AddSystem<platform::InputSystem>();
    platform::TweenSystem& tweens = runtime->AddSystem<platform::TweenSystem>();
    platform::PhysicsSystem& physics = runtime->AddSystem<platform::PhysicsSystem>();

    Game::GameStateHandler* states = nullptr;
    Game::ScoreManager* score = nullptr;
    RecordingGameManager* gameManager = nullptr;
    Game::Level* level = nullptr;
    platform::SplineComputer* road = nullptr;
    platform::SplineFollower* follower = nullptr;
    Game::BonusHolder* bonusHolder = nullptr;
    int savesAtEntry = 0;
};

}  // namespace bonus_test
