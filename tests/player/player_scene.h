#pragma once
// A headless runtime for the player's ball: input (with a scripted touch source), tweens
// and physics, a game state handler, an input manager, and a small level built in code at
// the origin: a straight main road along +z and a PlayerHolder on it. Frames are 1/60 s.
// Process-wide state the ball reads (locator, object registry, remote values, analytics,
// installed hooks) is reset around each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "player/ball_locomotion.h"
#include "player/ball_scale_handler.h"
#include "player/player_analytics.h"
#include "player/player_ball_template.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "player/player_physic_handler.h"
#include "player/player_upgrade_values.h"
#include "player/scale_sync.h"
#include "remote/publisher_extension.h"
#include "shell/level/level.h"
#include "shell/level/level_collaborators.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/state/game_state_handler.h"
#include "shell/state/loading_state_handler.h"

namespace testing_support {

class RecordingFeedback : public Game::IBallFeedback {
public:
    void Play(Game::BallFeedbackMoment moment) override { played.push_back(moment); }
    int Count(Game::BallFeedbackMoment moment) const {
        int n = 0;
        for (auto m : played) n += m == moment ? 1 : 0;
        return n;
    }
    std::vector<Game::BallFeedbackMoment> played;
};

class FakeUpgradeValues : public Game::IPlayerUpgradeValues {
public:
    int levelValue = 0;
    int extraStartLevel = 0;
    int shieldValue = 0;
    bool singleText = true;
    int CurrentLevelValue() const override { return levelValue; }
    int CurrentExtraStartLevelValue() const override { return extraStartLevel; }
    int CurrentShieldValue() const override { return shieldValue; }
    bool EnableSingleText() const override { return singleText; }
    void RaiseLevelValueChanged() { OnLevelValueChanged.Raise(); }
    void RaiseExtraStartLevelChanged() { OnExtraStartLevelChanged.Raise(); }
    void RaiseShieldValueChanged() { OnShieldValueChanged.Raise(); }
};

// The component that makes a level a race level.
class FakeRaceLevel : public platform::Component, public Game::IRaceLevel {
public:
    void ClearNpcCostumesInUse() override {}
};

inline void ResetPlayerProcessState() {
    TavloCore::Singleton::RemoveAll();
    TavloCore::TavloObjectHelper::ClearAll();
    Game::PublisherExtension::ResetCachesForTesting();
    Game::LoadingStateHandler::ChangeLoadingStatus(false);
    Game::BallFeedback::SetPlayer(nullptr);
    Game::PlayerUpgradeValues::SetCurrent(nullptr);
    Game::PlayerAnalytics::SetSender({});
}

class PlayerScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr glm::vec2 kTouchPoint{270.0f, 300.0f};

    PlayerScene() {
        ResetPlayerProcessState();
        platform::RemoteConfig::SetCurrent(&remote);
        platform::AnalyticsLog::SetCurrent(&analytics);
        Game::BallFeedback::SetPlayer(&feedback);
        Game::RegisterPlayerBallTemplate();
    }
    ~PlayerScene() override {
        runtime.reset();
        ResetPlayerProcessState();
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::RemoteConfig::SetCurrent(nullptr);
    }

    // The level of the test: Level root, a straight main road of `length` units along +z from
    // the origin, and the PlayerHolder with its follower at the road's start.
    void BuildLevel(float length = 600.0f) {
        platform::Scene& scene = runtime->scene();
        states = &scene.CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
        scene.CreateGameObject("InputManager").AddComponent<Game::InputManager>();
        TavloCore::Singleton::Get<Game::InputManager>();
        auto& root = scene.CreateGameObject("TestLevel");
        if (raceLevel) root.AddComponent<FakeRaceLevel>();
        level = &root.AddComponent<Game::Level>();
        auto& roadObject = scene.CreateGameObject("MainRoad", &root.transform());
        road = &roadObject.AddComponent<platform::SplineComputer>(
            platform::ControlPointsAt({{0, 0, 0}, {0, 0, length * 0.5f}, {0, 0, length}}));
        auto& holderObject = scene.CreateGameObject("PlayerHolder", &root.transform());
        follower = &holderObject.AddComponent<platform::SplineFollower>();
        follower->SetSpline(road);
        follower->SetPercent(0.0);
        follower->SetFollow(false);
        holder = &holderObject.AddComponent<Game::PlayerHolder>();
        holder->ballTemplate = ballTemplate;
    }

    // Builds the level, runs the frame in which the holder creates the ball and the frame in
    // which the ball's components start (and subscribe to touches).
    Game::PlayerManager& StartLevel(float length = 600.0f) {
        BuildLevel(length);
        runtime->StepFrames(2);
        EXPECT_NE(holder->PlayerManager(), nullptr);
        return *holder->PlayerManager();
    }

    // The first touch: a press held down from the next frame on (one frame run).
    void FirstTouch() {
        script.Press(kTouchPoint);
        runtime->Step();
    }
    // Starts the level and rolls: the first touch, then the ball is in game.
    Game::PlayerManager& StartRolling() {
        Game::PlayerManager& player = StartLevel();
        FirstTouch();
        return player;
    }
    void Frames(int n) { runtime->StepFrames(n); }
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Game::PlayerManager& Player() const { return *holder->PlayerManager(); }
    Game::BallLocomotion& Locomotion() const { return *Player().Locomotion(); }
    Game::BallScaleHandler& Scale() const { return *Player().ScaleHandler(); }
    Game::PlayerPhysicHandler& Physics() const { return *Player().PhysicHandler(); }
    platform::Transform& Ball() const { return Player().transform(); }
    platform::Transform& Visual() const { return *Locomotion().TargetTransform(); }
    platform::Rigidbody& Body() const { return *Physics().Body(); }
    Game::GameState State() const { return states->CurrentState(); }
    void SetState(Game::GameState state) { states->ChangeGameState(state); }
    // Distance of the follower (the holder) from the road's start.
    float TrackDistance() const { return follower->distance(); }

    platform::RemoteConfig remote;
    platform::AnalyticsLog analytics;
    RecordingFeedback feedback;
    std::unique_ptr<platform::Runtime> runtime = std::make_unique<platform::Runtime>();
    platform::InputSystem& input = runtime->AddSystem<platform::InputSystem>();
    platform::ScriptedTouchSource& script = input.AddSource<platform::ScriptedTouchSource>();
    platform::TweenSystem& tweens = runtime->AddSystem<platform::TweenSystem>();
    platform::PhysicsSystem& physics = runtime->AddSystem<platform::PhysicsSystem>();

    // Set before BuildLevel.
    bool raceLevel = false;
    std::string ballTemplate = Game::kPlayerBallTemplateName;

    Game::GameStateHandler* states = nullptr;
    Game::Level* level = nullptr;
    platform::SplineComputer* road = nullptr;
    platform::SplineFollower* follower = nullptr;
    Game::PlayerHolder* holder = nullptr;
};

}  // namespace testing_support
