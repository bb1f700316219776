/*
 * Runs the start-up sequence of logo, loading and game scenes on simulated time, and checks the
 * dots of the loading label. The scene builders and a subscription to the loading flag write to
 * one shared log; StepUntilLogged advances the runtime until an entry shows up and returns the
 * clock, so differences between its results are the waits under test. The log, the flag, the
 * remote configuration and its caches are shared by the whole process, so the fixture resets them
 * for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/remote/remote_config.h"
#include "platform/ui/text.h"
#include "presentation/loading/loading_screen_animation.h"
#include "presentation/loading/logo_screen.h"
#include "presentation/loading/screen_loader.h"
#include "remote/publisher_extension.h"
#include "shell/state/loading_state_handler.h"
#include "track/helpers/between_scenes_value_setter.h"

namespace {

// What happened, in order: scenes built and loading-flag changes, each with the game time.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
// The loading scene's canvas of the current test.
platform::Ref<platform::GameObject> loadingCanvas;
// Read when the loading scene is built, so a test has to set it before that scene loads.
bool canDelay = false;

// A build list of three scenes in a row: logo, loading, game.
void RegisterTestScenes() {
    // The fixture's constructor runs for each test, but the scene names need registering once per
    // process. The builders capture nothing and use only globals, so they stay valid from one test
    // to the next.
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::SceneLoader::Register("TestLogoScene", [](platform::Scene& scene) {
        Log().push_back("logo");
        scene.CreateGameObject("Logo").AddComponent<Game::LogoScreen>();
    });
    platform::SceneLoader::Register("TestLoadingScene", [](platform::Scene& scene) {
        Log().push_back("loading");
        scene.CreateGameObject("Setter").AddComponent<Game::BetweenScenesValueSetter>();
        auto& canvas = scene.CreateGameObject("Canvas");
        // Starts hidden, so finding it active later proves that the loader showed it.
        canvas.SetActive(false);
        auto& loader = scene.CreateGameObject("Loader").AddComponent<Game::ScreenLoader>();
        loader.targetSceneName = "TestGameScene";
        loader.canDelay = canDelay;
        loader.canvasGO.Reset(&canvas);
        loadingCanvas.Reset(&canvas);
    });
    platform::SceneLoader::Register("TestGameScene", [](platform::Scene& scene) {
        Log().push_back("game");
        scene.CreateGameObject("Game");
    });
}

class LoadingScenesTest : public ::testing::Test {
protected:
    LoadingScenesTest() {
        RegisterTestScenes();
        Log().clear();
        // Comes before the subscription below, so that clearing a flag left on by an earlier test
        // adds no entry to the new log.
        Game::LoadingStateHandler::ChangeLoadingStatus(false);
        platform::RemoteConfig::SetCurrent(&remote);
        Game::PublisherExtension::ResetCachesForTesting();
        flagLink = Game::LoadingStateHandler::OnLoadingStatusChanged().SubscribeScoped(
            [this](bool loading) { Log().push_back(loading ? "flag on" : "flag off"); });
    }
    ~LoadingScenesTest() override {
        // The current configuration points at a member of this fixture, so it is withdrawn before
        // that member is destroyed.
        platform::RemoteConfig::SetCurrent(nullptr);
        Game::PublisherExtension::ResetCachesForTesting();
    }
    // Steps until the log holds `entry` or `seconds` of game time passed; the time it showed.
    double StepUntilLogged(const std::string& entry, double seconds) {
        // The log is searched before each step, so an entry that is already there returns the
        // present time at once; -1 means the time ran out. Results are exact to a frame, which the
        // tests' tolerance of 0.05 s, three frames, allows for.
        const double start = runtime.clock().time();
        while (runtime.clock().time() - start < seconds + 1e-6) {
            for (const std::string& logged : Log()) {
                if (logged == entry) return runtime.clock().time();
            }
            runtime.Step();
        }
        return -1.0;
    }

    platform::RemoteConfig remote;
    platform::Runtime runtime;
    // Declared last and so destroyed first: the subscription ends before the runtime is torn down.
    platform::ScopedSubscription flagLink;
};

TEST_F(LoadingScenesTest, LogoThenLoadingThenGameWithTheFlagOnUntilAfterTheGameSceneIsReady) {
    canDelay = true;  // the remote delay, absent: 1 s
    runtime.sceneLoader().LoadSceneNow("TestLogoScene");
    const double loadingAt = StepUntilLogged("loading", 5.0);
    EXPECT_NEAR(loadingAt, 2.0, 0.05) << "the logo shows for its 2 s";
    const double gameAt = StepUntilLogged("game", 5.0);
    EXPECT_NEAR(gameAt - loadingAt, 1.0, 0.05) << "no remote value: a wait of 1 s";
    const double clearedAt = StepUntilLogged("flag off", 5.0);
    EXPECT_NEAR(clearedAt - gameAt, 0.3, 0.05) << "the flag goes 0.3 s after the game scene replaced the loading scene";
    EXPECT_EQ(Log(), (std::vector<std::string>{"logo", "loading", "flag on", "game", "flag off"}));
}

TEST_F(LoadingScenesTest, TheWaitFollowsTheRemoteDelayOnlyWhenTheLoaderMayDelay) {
    // With canDelay the wait is the remote value, or 1 s when there is none; without it the wait
    // is 5 s and the remote value is ignored, as the row with "0" shows.
    const struct {
        bool canDelay;
        const char* remoteDelay;  // null: absent
        double wait;
    } cases[] = {
        {true, "0", 0.0},
        {true, nullptr, 1.0},
        {true, "2.5", 2.5},
        {false, "0", 5.0},
        {false, nullptr, 5.0},
    };
    for (const auto& c : cases) {
        Log().clear();
        remote.ClearOverrides();
        if (c.remoteDelay) remote.SetOverride("mt_delay_first_loading_duration", c.remoteDelay);
        // Comes after the override is set or cleared, so that the value of the previous case is
        // not used again.
        Game::PublisherExtension::ResetCachesForTesting();
        canDelay = c.canDelay;
        runtime.sceneLoader().LoadSceneNow("TestLoadingScene");
        const double start = runtime.clock().time();
        runtime.Step();
        // With no wait the loading scene may already be on its way out after one step, so its
        // canvas is checked only for the other cases.
        if (c.wait > 0.0) {
            ASSERT_TRUE(loadingCanvas);
            EXPECT_TRUE(loadingCanvas->activeSelf()) << "the loading canvas shows while it waits";
        }
        const double gameAt = StepUntilLogged("game", 8.0);
        ASSERT_GE(gameAt, 0.0) << c.remoteDelay;
        EXPECT_NEAR(gameAt - start, c.wait, 0.05) << (c.canDelay ? "may delay, remote " : "fixed, remote ")
                                                   << (c.remoteDelay ? c.remoteDelay : "absent");
        EXPECT_EQ(Log(), (std::vector<std::string>{"loading", "flag on", "game"})) << "on before the game scene";
        // Lets this case's flag change arrive now; otherwise it could land in the log of the next
        // case, which uses the same runtime.
        StepUntilLogged("flag off", 1.0);
    }
}

TEST(LoadingScreenAnimationTest, DotsStepEveryThreeTenthsAndALongFrameStepsOnce) {
    platform::Runtime runtime;
    auto& object = runtime.scene().CreateGameObject("Label");
    auto& label = object.AddComponent<platform::ui::Text>();
    auto& animation = object.AddComponent<Game::LoadingScreenAnimation>();
    animation.loadingText.Reset(&label);
    std::vector<std::string> shown;
    for (int step = 0; step < 6; ++step) {
        runtime.StepFrames(18);  // 0.3 s
        shown.push_back(label.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading", "Loading.",
                                               "Loading.."}));
    // One frame of 0.5 s is worth one step of 0.3 s. Were the other 0.2 s kept, the next 0.1 s
    // would complete another step and show "Loading".
    runtime.Step(0.5);
    EXPECT_EQ(label.text(), "Loading...");
    runtime.Step(0.1);
    EXPECT_EQ(label.text(), "Loading...") << "the excess of the long frame was dropped";
}

TEST(LoadingScreenAnimationTest, AnAuthoredPatternOfOneTextShowsIt) {
    platform::Runtime runtime;
    auto& object = runtime.scene().CreateGameObject("Label");
    auto& label = object.AddComponent<platform::ui::Text>();
    auto& animation = object.AddComponent<Game::LoadingScreenAnimation>();
    animation.loadingText.Reset(&label);
    animation.stringPatternList = {"Please wait"};
    // 40 frames, about 0.67 s, cover two pattern steps, so the index has to wrap back to the only
    // text.
    runtime.StepFrames(40);
    EXPECT_EQ(label.text(), "Please wait");
}

}  // namespace
