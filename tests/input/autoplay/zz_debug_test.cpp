#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "autoplay_scene.h"
#include "player/player_ball_template.h"
#include "player/player_manager.h"
#include "player/presentation/player_bonus_collision.h"
#include "player/presentation/view/player_ball_presentation.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/ui_manager.h"
#include "platform/time/time.h"
#include "platform/spline/spline_follower.h"

namespace {
class Dbg : public autoplay_test::AutoplayScene {};
TEST_F(Dbg, Level) {
    const char* name = std::getenv("LEVEL");
    Game::GameManager& gm = StartWithLevels({name ? name : "Level_5"});
    Game::PlayerManager* watched = nullptr;
    platform::ScopedSubscription sub;
    StepUntil([&] {
        auto* p = Game::PlayerManager::Instance();
        if (p && p != watched) {
            watched = p;
            sub = p->OnPlayerMoment.SubscribeScoped([p, this](Game::PlayerMoment m) {
                const char* names[] = {"Collected", "EnemyEaten", "EnemyHit", "ObstacleHit", "Jumped"};
                std::printf("f%lld %s dist %.1f road %s off %.2f aim %.2f lvl %d phys %d\n", (long long)platform::Time::frameCount(),
                            names[(int)m], p->Follower()->distance(), p->Follower()->spline()->gameObject().name().c_str(),
                            p->PlayerController()->CurrentPos().x, bot->aimOffset(), p->NumberLevel(), (int)p->inPhysicMode);
            });
        }
        return gm.UIManager->failPanelVisible() || gm.UIManager->winPanelVisible() ||
               Game::GameStateHandler::Instance()->CurrentState() == Game::GameState::Bonus;
    }, 60 * 150);
}
}  // namespace
