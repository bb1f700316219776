/*
 * Plays the real game with the autoplay bot and prints traces and a RESULT line; the outcome of a
 * level is not asserted. Environment variables choose what is played, how skilled the bot is and
 * how much is printed. One run plays a single level until it is decided, the other plays a series
 * and sums up the reports of a RunRecorder. Both do their tracing inside the condition given to
 * StepUntil, which is evaluated before each step, so that condition has side effects and its order
 * of statements matters.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <string>
#include <cstdlib>
#include "autoplay_scene.h"
#include "player/player_ball_template.h"
#include "player/player_manager.h"
#include "player/presentation/player_bonus_collision.h"
#include "player/presentation/view/player_ball_presentation.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/ui_manager.h"
#include "platform/time/time.h"
#include "platform/random/random_source.h"
#include "platform/input/input_system.h"
#include "platform/spline/spline_follower.h"

namespace {
class Dbg : public autoplay_test::AutoplayScene {};
TEST_F(Dbg, Level) {
    const char* name = std::getenv("LEVEL");
    if (std::getenv("SEED")) platform::RandomSource::Default().Seed(std::atoi(std::getenv("SEED")));
    // The list holds one level, named by LEVEL or else Level_5, so the run starts on it at index
    // 0.
    Game::GameManager& gm = StartWithLevels({name ? name : "Level_5"});
    // The player last subscribed to. Comparing it with the current instance makes the subscription
    // happen once per player object instead of once per frame.
    Game::PlayerManager* watched = nullptr;
    platform::ScopedSubscription sub;
    StepUntil([&] {
        auto* p = Game::PlayerManager::Instance();
        if (p && p != watched) {
            watched = p;
            // The handler captures p by value, so a line describes the player that raised the
            // moment, whatever the instance is by then.
            sub = p->OnPlayerMoment.SubscribeScoped([p, this](Game::PlayerMoment m) {
                // Indexed by the integer value of the moment, so the texts have to keep the order
                // of PlayerMoment and grow with it.
                const char* names[] = {"Collected", "EnemyEaten", "EnemyHit", "ObstacleHit", "Jumped"};
                std::printf("f%lld %s dist %.1f road %s off %.2f aim %.2f lvl %d phys %d\n", (long long)platform::Time::frameCount(),
                            names[(int)m], p->Follower()->distance(), p->Follower()->spline()->gameObject().name().c_str(),
                            p->PlayerController()->CurrentPos().x, bot->aimOffset(), p->NumberLevel(), (int)p->inPhysicMode);
            });
        }
        // TRACE_FROM is a distance along the current road and opens a window of 6 units: with 100,
        // frames strictly between 100 and 106 are printed.
        if (p && std::getenv("TRACE_FROM") && p->Follower() && p->Follower()->distance() > std::atof(std::getenv("TRACE_FROM")) && p->Follower()->distance() < std::atof(std::getenv("TRACE_FROM")) + 6) {
            auto* in = platform::InputSystem::Current();
            // Finger 0 can be missing, in which case position and active flag are printed as -1.
            auto* f0 = in->FindFinger(0);
            std::printf("  f%lld d %.2f %s local %.3f %.3f %.3f root %.3f finger %.1f active %d spd %.2f\n", (long long)platform::Time::frameCount(), p->Follower()->distance(),
                p->Follower()->spline()->gameObject().name().c_str(), p->transform().localPosition().x, p->transform().localPosition().y, p->transform().localPosition().z,
                p->transform().parent()->localPosition().x, f0 ? f0->screenPosition().x : -1.f, f0 ? (int)f0->isActive : -1, p->GetSpeed());
        }
        // The run ends on either result panel or on entering the bonus stage, and after 9000
        // frames at the latest.
        return gm.UIManager->failPanelVisible() || gm.UIManager->winPanelVisible() ||
               Game::GameStateHandler::Instance()->CurrentState() == Game::GameState::Bonus;
    }, 60 * 150);
    // The word ok covers whatever is not a visible fail panel: the win panel, the bonus stage or
    // the frame limit.
    std::printf("RESULT %s\n", gm.UIManager->failPanelVisible() ? "fail" : "ok");
}
}  // namespace
#include "shell/report/run_recorder.h"
namespace {
class Dbg20 : public autoplay_test::AutoplayScene {};
TEST_F(Dbg20, Run) {
    if (std::getenv("SEED")) platform::RandomSource::Default().Seed(std::atoi(std::getenv("SEED")));
    int n = std::getenv("N") ? std::atoi(std::getenv("N")) : 20;
    StartGameWithBot();
    auto& recorder = runtime->scene().CreateGameObject("RunRecorder").AddComponent<Game::RunRecorder>();
    auto& b = *bot;
    // The overrides come after StartGameWithBot because the bot does not exist before it. A
    // variable that is not set leaves the bot's own value alone.
    if (std::getenv("AIM")) b.skill.aimNoise = std::atof(std::getenv("AIM"));
    if (std::getenv("FPX")) b.skill.fingerPixelsPerFrame = std::atof(std::getenv("FPX"));
    if (std::getenv("LOOK")) b.skill.lookahead = std::atof(std::getenv("LOOK"));
    if (std::getenv("LAPSE")) b.skill.lapseChance = std::atof(std::getenv("LAPSE"));
    if (std::getenv("LMIN")) b.skill.lapseFramesMin = std::atoi(std::getenv("LMIN"));
    if (std::getenv("LMAX")) b.skill.lapseFramesMax = std::atoi(std::getenv("LMAX"));
    if (std::getenv("PLAN")) b.skill.planEveryFrames = std::atoi(std::getenv("PLAN"));
    std::vector<Game::LevelReport> ended;
    auto sub = recorder.OnLevelEnded.SubscribeScoped([&](const Game::LevelReport& r) { ended.push_back(r); });
    bool wasPhys = false;
    // Names of the distinct roads seen during the current level; a road visited twice counts once.
    std::set<std::string> roads;
    size_t lastEnded = 0;
    int sideTaken = 0;
    StepUntil([&] {
        auto* p = Game::PlayerManager::Instance();
        if (ended.size() != lastEnded) {
            if (std::getenv("ROADS")) { std::printf("level %zu roads:", ended.size()); for (auto& r : roads) std::printf(" %s", r.c_str()); std::printf("\n"); }
            // One name is taken as the main road and the rest as side roads, so a level with three
            // names adds 2. The sum stands ahead of the return below, which lets the last level
            // count as well.
            sideTaken += (int)roads.size() - 1;
            roads.clear(); lastEnded = ended.size();
        }
        if (p && p->IsInitialized() && p->Follower() && p->Follower()->spline()) roads.insert(p->Follower()->spline()->gameObject().name());
        // PHYS is a level number counted from 1: with 3, tracing runs while two levels have ended.
        // Testing wasPhys too keeps the block alive for the frame after physics mode ends, so that
        // change is printed.
        if (std::getenv("PHYS") && p && p->IsInitialized() && (p->inPhysicMode || wasPhys) && (int)ended.size() + 1 == std::atoi(std::getenv("PHYS"))) {
            if (p->inPhysicMode != wasPhys || platform::Time::frameCount() % 10 == 0)
                std::printf("  f%lld phys %d rails %d pos %.2f %.2f %.2f local %.2f %.2f fpct %.4f foff %.2f %.2f finger %.0f\n", (long long)platform::Time::frameCount(), (int)p->inPhysicMode, (int)p->inRails,
                    p->transform().position().x, p->transform().position().y, p->transform().position().z, p->transform().localPosition().x, p->transform().localPosition().y,
                    p->Follower()->percent(), p->Follower()->motionOffset().x, p->Follower()->motionOffset().y, platform::InputSystem::Current()->FindFinger(0)->screenPosition().x);
            // Updated after the print, since the print compares this frame's mode with the
            // previous one.
            wasPhys = p->inPhysicMode;
        }
        // The frame limit grows with the number of levels, 9000 for each, so 20 levels get 180000
        // frames.
        return (int)ended.size() >= n; }, n * 60 * 150);
    int wins = 0, hits = 0;
    // Wins and hits are summed over all reports, but the text is printed for lost levels alone
    // unless ALL is set.
    for (auto& r : ended) { wins += r.won; hits += r.obstaclesHit; if (!r.won || std::getenv("ALL")) std::printf("%s\n", r.ToText().c_str()); }
    std::printf("RESULT wins %d of %zu obstacleHits %d sideRoads %d\n", wins, ended.size(), hits, sideTaken);
    {
        // A last look at the game, useful when the frame limit stopped the run. There may be no
        // player at this point, so its values fall back to -1 or a dash.
        auto* p = Game::PlayerManager::Instance();
        auto* ui = runtime->scene().FindFirst<Game::UIManager>();
        std::printf("END state %s player %p dead %d percent %f road %s speed %f win %d fail %d taps %d starts %d finger %d\n",
                    Game::ToString(Game::GameStateHandler::Instance()->CurrentState()), (void*)p, p ? (int)p->IsDead() : -1,
                    p ? p->Percent() : -1.0, p && p->Follower() && p->Follower()->spline() ? p->Follower()->spline()->gameObject().name().c_str() : "-",
                    p ? p->GetSpeed() : -1.f, (int)ui->winPanelVisible(), (int)ui->failPanelVisible(), b.buttonTaps(), b.levelStarts(),
                    platform::InputSystem::Current()->FindFinger(0) ? (int)platform::InputSystem::Current()->FindFinger(0)->isActive : -1);
        if (p) std::printf("   phys %d rails %d follow %d fspeed %f pos %f %f %f local %f %f\n", (int)p->inPhysicMode, (int)p->inRails, (int)p->Follower()->follow(), p->Follower()->followSpeed(),
            p->transform().position().x, p->transform().position().y, p->transform().position().z, p->transform().localPosition().x, p->transform().localPosition().y);
    }
}
}  // namespace
