// The cost of one frame (physics and logic, headless) while the ball runs through a bonus
// stage of 40 walls, against a frame of the same ball rolling on an empty track at the
// stage's speed. Goal: a bonus frame costs at most twice an empty-track frame.
//
//   BM_EmptyTrackFrame        the ball rolling on a long empty main road
//   BM_BonusRunFrame/0        the default rule set: 40 walls broken into physical pieces
//   BM_BonusRunFrame/1        the alternative rule set: 40 walls of breakable pieces
//   BM_BonusToEmptyRatio/0,1  both measured in one iteration; counter "ratio"
// Frames are counted from the ball's entry onto the stage until it stopped (a wall it could
// not break, or the end). The ball's level lets it break all 40 walls in both rule sets. The
// ratio benchmark also reports the stage's component and object counts at the end of the run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bonus/rules/bonus_type_base.h"
#include "bonus/stage/bonus_holder.h"
#include "bonus/stage/bonus_manager.h"
#include "bonus/templates/bonus_templates.h"
#include "bonus/walls/bonus_wall_base.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/services/remote/remote_config.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/tween_system.h"
#include "player/player_ball_template.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "player/presentation/player_bonus_collision.h"
#include "remote/publisher_extension.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "shell/locator/tavlo_object_helper.h"
#include "shell/score/score_manager.h"
#include "shell/state/game_state_handler.h"
#include "support/recording_game_manager.h"

namespace {

constexpr int kWallCount = 40;
constexpr float kMainRoadLength = 40.0f;
constexpr float kEmptyRoadLength = 4000.0f;
constexpr float kStageSpeed = 46.0f;
constexpr int kMaxRunFrames = 60 * 60;


enum class Track { Empty, DefaultStage, AlternativeStage };

// One level in its own runtime: a straight main road, the ball on it, and (for a stage
// track) the bonus stage at its end with 40 walls.
class BenchLevel {
public:
    explicit BenchLevel(Track track) : _track(track) {
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        Game::PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(&_remote);
        platform::AnalyticsLog::SetCurrent(&_analytics);
        _remote.SetOverride("v1_bonus_type_switch", track == Track::DefaultStage ? "true" : "false");
        _remote.SetOverride("v0_bonus_start_max_wall_count", std::to_string(kWallCount));
        // The alternative row adds 5 - 1 walls to its start count.
        _remote.SetOverride("v1_alternative_bonus_start_max_wall_count", std::to_string(kWallCount - 4));
        Game::RegisterPlayerBallTemplate();
        Game::RegisterBonusStageTemplates();

        _runtime = std::make_unique<platform::Runtime>();
        _runtime->AddSystem<platform::TweenSystem>();
        _runtime->AddSystem<platform::PhysicsSystem>();
        platform::Scene& scene = _runtime->scene();
        _states = &scene.CreateGameObject("GameStateHandler").AddComponent<Game::GameStateHandler>();
        scene.CreateGameObject("ScoreManager").AddComponent<Game::ScoreManager>();
        scene.CreateGameObject("GameManager").AddComponent<testing_support::RecordingGameManager>();
        auto& root = scene.CreateGameObject("BenchLevel");
        root.AddComponent<Game::Level>();
        const float length = track == Track::Empty ? kEmptyRoadLength : kMainRoadLength;
        auto& road = scene.CreateGameObject("MainRoad", &root.transform())
                         .AddComponent<platform::SplineComputer>(
                             platform::ControlPointsAt({{0, 0, 0}, {0, 0, length}}));
        auto& holder = scene.CreateGameObject("PlayerHolder", &root.transform());
        auto& follower = holder.AddComponent<platform::SplineFollower>();
        follower.SetSpline(&road);
        follower.SetFollow(false);
        holder.AddComponent<Game::PlayerHolder>();
        if (track != Track::Empty) {
            _bonus = Game::AddBonusHolder(scene, root.transform(), road, Game::BonusTemplateNames::Stage)
                         .GetComponent<Game::BonusHolder>();
        }
        _runtime->Step();
        Game::AddPlayerBonusCollision(Player());
        Player().SetNumberLevel(3);
        _runtime->Step();
    }
    ~BenchLevel() {
        _runtime.reset();
        TavloCore::Singleton::RemoveAll();
        TavloCore::TavloObjectHelper::ClearAll();
        platform::AnalyticsLog::SetCurrent(nullptr);
        platform::RemoteConfig::SetCurrent(nullptr);
    }

    Game::PlayerManager& Player() const { return *Game::PlayerHolder::Instance()->PlayerManager(); }

    // Rolls the ball to where the measured frames begin: onto the stage, strong enough for
    // every wall; on the empty track, at the stage's speed.
    void StartRun() {
        Player().StartMovement();
        if (_track == Track::Empty) {
            Player().ApplyBonusSpeed(kStageSpeed);
            _runtime->StepFrames(2);
            return;
        }
        // Default rules: the entry level reaches the last wall of the row (and no further, so
        // that the row does not grow); alternative rules: enough to pay every wall.
        const Game::BonusTypeBase& rules = *_bonus->Stage()->BonusType();
        Player().SetNumberLevel(
            _track == Track::DefaultStage ? rules.BonusWallList()[kWallCount - 1]->WallNumber : 100000000);
        _runtime->StepUntil([&] { return _states->CurrentState() == Game::GameState::Bonus; }, kMaxRunFrames);
    }
    bool RunOver() const {
        if (_track == Track::Empty) return false;
        const Game::BonusTypeBase& rules = *_bonus->Stage()->BonusType();
        return _states->CurrentState() != Game::GameState::Bonus || rules.bonusEnd->HasArrived();
    }
    void Step() { _runtime->Step(); }
    size_t WallsBroken() const {
        size_t broken = 0;
        for (const auto& wall : _bonus->Stage()->BonusType()->BonusWallList())
            broken += wall && wall->IsDecided();
        return broken;
    }

private:
    Track _track;
    platform::RemoteConfig _remote;
    platform::AnalyticsLog _analytics;
    std::unique_ptr<platform::Runtime> _runtime;
    Game::GameStateHandler* _states = nullptr;
    Game::BonusHolder* _bonus = nullptr;
};

Track StageTrack(int64_t argument) {
    return argument == 0 ? Track::DefaultStage : Track::AlternativeStage;
}

// Steps a started stage run until the ball stops; answers the frames and the time. Kept out
// of line (as RunEmpty) so that a profile can single out the measured frames (perf --parent,
// callgrind --toggle-collect).
__attribute__((noinline)) int RunStage(BenchLevel& level, double& seconds) {
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (!level.RunOver() && frames < kMaxRunFrames) {
        level.Step();
        ++frames;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return frames;
}

__attribute__((noinline)) double RunEmpty(BenchLevel& level, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) level.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EmptyTrackFrame(benchmark::State& state) {
    BenchLevel level(Track::Empty);
    level.StartRun();
    for (auto _ : state) level.Step();
    state.counters["s_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyTrackFrame);

void BM_BonusRunFrame(benchmark::State& state) {
    int64_t frames = 0;
    size_t walls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<BenchLevel>(StageTrack(state.range(0)));
        level->StartRun();
        state.ResumeTiming();
        for (int run = 0; run < kMaxRunFrames && !level->RunOver(); ++run, ++frames) level->Step();
        state.PauseTiming();
        walls = level->WallsBroken();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["walls_broken"] = static_cast<double>(walls);
    state.counters["s_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BonusRunFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BonusToEmptyRatio(benchmark::State& state) {
    double bonusSeconds = 0.0;
    double emptySeconds = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        double runSeconds = 0.0;
        int runFrames = 0;
        {
            BenchLevel stage(StageTrack(state.range(0)));
            stage.StartRun();
            runFrames = RunStage(stage, runSeconds);
            state.counters["components"] =
                static_cast<double>(platform::Scene::Current()->FindAll<platform::Component>(true).size());
            state.counters["objects"] = static_cast<double>(platform::Scene::Current()->objectCount());
        }
        BenchLevel empty(Track::Empty);
        empty.StartRun();
        emptySeconds += RunEmpty(empty, runFrames);
        bonusSeconds += runSeconds;
        frames += runFrames;
    }
    state.counters["bonus_us_per_frame"] = bonusSeconds / static_cast<double>(frames) * 1e6;
    state.counters["empty_us_per_frame"] = emptySeconds / static_cast<double>(frames) * 1e6;
    state.counters["ratio"] = emptySeconds > 0.0 ? bonusSeconds / emptySeconds : 0.0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BonusToEmptyRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
