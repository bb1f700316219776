/*
 * Gives each test its own running scene with a ready UI manager, and fakes that either answer with
 * values the test sets or record what was asked of them. Construction clears the locator, creates
 * the handler and the two managers, fetches the UI manager and gives it the host; destruction
 * clears the locator again. Tests change public fields of the fakes, act through the manager or
 * the scripted finger, step the runtime and read the results.
 */
#pragma once
// A runtime with input, a scripted finger, the UI and tween systems (1/60 s frames), the
// game-state handler, the score manager and a UIManager with its default screens, found
// (and initialized) through the locator. Fakes stand in for the parts above the UI.

#include <gtest/gtest.h>

#include <optional>

#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/base_ui_manager.h"

namespace testing_support {

// The level flow, recorded.
class FakeLevelScreenHost : public Game::ILevelScreenHost {
public:
    // The manager gets a pointer to this record, so a test can prepare values here and later read
    // what the manager wrote.
    Game::ActiveSaveData record;
    bool randomMode = false;
    // Stands for the current level's win event: raising it tells subscribers that the level was
    // won.
    platform::Event<> levelWin;
    int returnedToMainGame = 0;
    int startPanelsClosed = 0;
    int storeButtonHidden = 0;

    Game::ActiveSaveData* SaveRecord() override { return &record; }
    bool IsRandomMode() const override { return randomMode; }
    void ReturnToMainGameAfterSinglePlayRace() override { ++returnedToMainGame; }
    void HandleUIForStartLevel() override { ++startPanelsClosed; }
    void HideStoreButton() override { ++storeButtonHidden; }
    platform::Event<>* CurrentLevelWinAction() override { return &levelWin; }
};

// Starts with a cosmetic pending and the last reward level not passed, the case in which a win
// shows the progress display. A test clears the cosmetic or sets the flag to reach the others.
class FakeRewards : public platform::Component, public Game::IEndRewardSource {
public:
    bool passedLastRewardLevel = false;
    std::optional<Game::EndRewardCosmetic> cosmetic =
        Game::EndRewardCosmetic{"hat_1", "hat_1_silhouette", "hat_1"};
    float progress = 0.756f;

    bool HasPassedLastRewardLevel() const override { return passedLastRewardLevel; }
    std::optional<Game::EndRewardCosmetic> CurrentEndRewardCosmetic() const override { return cosmetic; }
    float CurrentEndRewardProgress() const override { return progress; }
};

class FakeSpinWheel : public platform::Component, public Game::ISpinWheel {
public:
    // Keeps the scores in call order, so a test can check both how often the wheel was built and
    // for what.
    std::vector<int32_t> builtFor;
    void Build(int32_t levelScore) override { builtFor.push_back(levelScore); }
};

class FakeRaceCounter : public platform::Component, public Game::IRaceCounter {
public:
    int started = 0;
    void StartCounter() override { ++started; }
};

class UiScene : public ::testing::Test {
protected:
    UiScene() {
        // The locator is reached through static calls and is shared by all tests in the process.
        // Without clearing it, Get could return an object from an earlier scene.
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        scene.CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
        scene.CreateGameObject("ScoreManager").AddComponent<Game::ScoreManager>();
        scene.CreateGameObject("UIManager").AddComponent<Game::UIManager>();
        // The lookup also initializes the manager, so the game-state handler and the score manager
        // are created before it.
        ui = TavloCore::Singleton::Get<Game::UIManager>();
        ui->SetHost(host);
    }
    ~UiScene() override {
        // A destructor body runs before the members are destroyed, so the locator lets go of the
        // scene's objects while the runtime still exists.
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
    }

    Game::GameStateHandler& states() { return *Game::GameStateHandler::Instance(); }
    Game::ScoreManager& score() { return *TavloCore::Singleton::Get<Game::ScoreManager>(); }
    // The element must have a RectTransform, because the result of the lookup is used unchecked.
    static glm::vec2 CentreOf(const platform::Component& element) {
        return element.GetComponent<platform::ui::RectTransform>()->screenRect().center();
    }
    template <class T>
    T& AddPart(const char* name) {
        return scene.CreateGameObject(name).AddComponent<T>();
    }

    // Declared first because the members below are references into it or into its systems. They
    // are initialized in this order, before the constructor body creates the first object.
    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    platform::ScriptedTouchSource& finger = input.AddSource<platform::ScriptedTouchSource>();
    platform::ui::UiSystem& uiSystem = runtime.AddSystem<platform::ui::UiSystem>();
    platform::TweenSystem& tweens = runtime.AddSystem<platform::TweenSystem>();
    // The fixture keeps its own share, so the recorded counts stay readable after a test takes the
    // host away from the manager.
    std::shared_ptr<FakeLevelScreenHost> host = std::make_shared<FakeLevelScreenHost>();
    Game::UIManager* ui = nullptr;
};

}  // namespace testing_support
