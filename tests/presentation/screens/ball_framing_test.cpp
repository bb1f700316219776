// The game camera keeps the ball, and the road just ahead of it, on screen: on sharp bends
// with the ball steered to either side and through the knock-back of a crash. Headless: the
// real game scene, the level written here, the camera's pose projected onto the narrowest
// portrait view the game takes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/game_systems.h"
#include "levels/level_file.h"
#include "levels/level_templates.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/random/random_source.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/spline/spline_follower.h"
#include "player/ball_locomotion.h"
#include "player/player_holder.h"
#include "player/player_manager.h"
#include "shell/game/game_test_fixture.h"
#include "shell/state/game_state_handler.h"

namespace {

// The narrowest view the game takes (the least room beside the ball).
constexpr glm::vec2 kScreen{540.0f, 540.0f / Game::Content::kGameViewAspect.min};
// Where the ball may be on screen, as fractions of the screen (origin bottom-left): clear of
// the side edges, of the pills along the top and of the bottom edge.
constexpr float kSideMargin = 0.05f;
constexpr float kTopBand = 0.8f;
constexpr float kBottomMargin = 0.06f;
// How far ahead of the ball the road must still be on screen, world units.
constexpr float kLookAheadDistance = 18.0f;
// Far down the road (towards the horizon), where the pills along the top must not hide it.
constexpr float kFarAheadDistance = 150.0f;

// A road along +z that bends by 90 degrees on an arc of `radius`, runs straight, and bends
// back (right then left for turn +1, left then right for -1).
std::string BendingRoad(float radius, int turn) {
    std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 40}, {0, 0, 80}};
    const float s = static_cast<float>(turn);
    const glm::vec3 firstCentre(s * radius, 0.0f, 80.0f);
    for (int step = 1; step <= 6; ++step) {
        const float a = glm::radians(15.0f * static_cast<float>(step));
        points.push_back(firstCentre + glm::vec3(-s * radius * std::cos(a), 0.0f, radius * std::sin(a)));
    }
    const glm::vec3 straightEnd = points.back() + glm::vec3(s * 60.0f, 0.0f, 0.0f);
    points.push_back(points.back() + glm::vec3(s * 30.0f, 0.0f, 0.0f));
    points.push_back(straightEnd);
    const glm::vec3 secondCentre = straightEnd + glm::vec3(0.0f, 0.0f, radius);
    for (int step = 1; step <= 6; ++step) {
        const float a = glm::radians(15.0f * static_cast<float>(step));
        points.push_back(secondCentre + glm::vec3(s * radius * std::sin(a), 0.0f, -radius * std::cos(a)));
    }
    points.push_back(points.back() + glm::vec3(0.0f, 0.0f, 60.0f));
    points.push_back(points.back() + glm::vec3(0.0f, 0.0f, 60.0f));
    std::ostringstream out;
    for (size_t i = 0; i < points.size(); ++i) {
        out << (i ? ", " : "") << "[" << points[i].x << ", " << points[i].y << ", " << points[i].z << "]";
    }
    return out.str();
}

std::string LevelJson(const std::string& points, const std::string& objects) {
    return R"({"minPlayerLevel": 1, "maxPlayerLevel": 60, "bonusStage": "Default",
  "look": {"road": "#6C4F7D", "roadSide": "#FFD166", "skyTop": "#FF7E5F", "skyHorizon": "#FEB47B",
           "fog": "#FEC89A"},
  "mainRoad": {"width": 8, "points": [)" +
           points + R"(]}, "objects": [)" + objects + "]}";
}

struct Framing {
    glm::vec2 ballMin{1e9f};  // the ball's disc over the whole run, screen fractions
    glm::vec2 ballMax{-1e9f};
    float aheadMinX = 1e9f;  // the road's centre kLookAheadDistance ahead
    float aheadMaxX = -1e9f;
    float aheadMaxY = -1e9f;
    float farAheadMaxY = -1e9f;  // the road's centre kFarAheadDistance ahead, when in front
    float steeredMax = 0.0f;  // the ball's largest side offset, world units
    int crashes = 0;
};

class BallFramingTest : public testing_support::GameSceneTest {
protected:
    void StartOn(const std::string& name, const std::string& json) {
        auto data = Game::Content::ParseLevelFile(json, name + ".json", name);
        ASSERT_TRUE(data) << data.error();
        auto shared = std::make_shared<const Game::Content::LevelData>(std::move(data.value()));
        platform::Templates::Register(
            name, [shared](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                return Game::Content::BuildLevel(scene, parent, *shared);
            });
        platform::RandomSource::Default().Seed(1);  // the start screen's offers draw from it
        Game::GameManager& gm = StartGame();
        gm.LevelManager->levelList = {name};
        gm.LevelManager->LoadLevel(0);
        runtime->StepFrames(3);
        holder = Game::PlayerHolder::Instance();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(holder->PlayerManager(), nullptr);
    }

    // Presses on the road, drags the ball to `steer` (-1 left edge, 0 middle, 1 right edge)
    // and holds it there; rolls until the ball is `untilDistance` along the road, recording
    // where the ball and the road ahead are on screen each frame once it is rolling.
    Framing Roll(float steer, float untilDistance, int numberLevel) {
        Framing framing;
        auto& script = platform::InputSystem::Current()->AddSource<platform::ScriptedTouchSource>();
        const glm::vec2 press(0.5f * kScreen.x, 0.45f * kScreen.y);
        script.Press(press).MoveTo(press + glm::vec2(steer * 0.45f * kScreen.x, 0.0f), 20);
        Game::PlayerManager& player = *holder->PlayerManager();
        const platform::SplineFollower& follower = *holder->Follower();
        bool levelSet = false;
        for (int frame = 0; frame < 60 * 60 && follower.distance() < untilDistance; ++frame) {
            runtime->Step();
            if (player.IsDead()) break;
            if (Game::GameStateHandler::Instance()->CurrentState() != Game::GameState::InGame) continue;
            if (!levelSet) {
                player.SetNumberLevel(numberLevel);
                levelSet = true;
            }
            Record(player, follower, framing);
        }
        return framing;
    }

    void Record(Game::PlayerManager& player, const platform::SplineFollower& follower, Framing& framing) const {
        const platform::Camera* camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
        const platform::Transform& ball = player.transform();
        // The visual: a sphere of radius 1, scaled with the number level and raised by hops.
        const platform::Transform& visual = *player.Locomotion()->TargetTransform();
        const float radius = visual.lossyScale().x;
        const glm::vec3 centre = visual.position();
        for (const glm::vec3& offset : {camera->transform().right() * radius, camera->transform().up() * radius}) {
            for (float sign : {-1.0f, 1.0f}) {
                const glm::vec3 onScreen = camera->WorldToScreenPoint(centre + sign * offset, kScreen);
                const glm::vec2 at = glm::vec2(onScreen) / kScreen;
                framing.ballMin = glm::min(framing.ballMin, at);
                framing.ballMax = glm::max(framing.ballMax, at);
            }
        }
        const platform::SplinePath* path = follower.spline() ? &follower.spline()->path() : nullptr;
        if (path) {
            const float ahead = std::min(follower.distance() + kLookAheadDistance, path->length());
            const glm::vec3 onScreen = camera->WorldToScreenPoint(path->EvaluateAtDistance(ahead).position, kScreen);
            framing.aheadMinX = std::min(framing.aheadMinX, onScreen.x / kScreen.x);
            framing.aheadMaxX = std::max(framing.aheadMaxX, onScreen.x / kScreen.x);
            framing.aheadMaxY = std::max(framing.aheadMaxY, onScreen.y / kScreen.y);
            const float far = std::min(follower.distance() + kFarAheadDistance, path->length());
            const glm::vec3 farOnScreen = camera->WorldToScreenPoint(path->EvaluateAtDistance(far).position, kScreen);
            if (farOnScreen.z > 0.0f) framing.farAheadMaxY = std::max(framing.farAheadMaxY, farOnScreen.y / kScreen.y);
        }
        framing.steeredMax = std::max(framing.steeredMax, std::abs(ball.localPosition().x));
    }

    Game::PlayerHolder* holder = nullptr;
};

TEST_F(BallFramingTest, TheBallAndTheRoadAheadStayOnScreenOnBendsAndThroughCrashes) {
    struct Case {
        const char* name;
        float radius;  // of the bends
        int turn;      // +1 right first, -1 left first
        float steer;   // -1 left edge ... 1 right edge
        float enemySide;  // a stronger ball in the first bend at this side offset; 0 for none
        int numberLevel = 20;  // of the ball once it rolls (its size follows)
    };
    const Case cases[] = {
        {"right bend, ball on the outside", 30.0f, 1, -1.0f, 0.0f},
        {"right bend, ball on the inside", 30.0f, 1, 1.0f, 0.0f},
        {"left bend, ball on the outside", 30.0f, -1, 1.0f, 0.0f},
        {"left bend, ball in the middle", 30.0f, -1, 0.0f, 0.0f},
        {"crash on the outside of a right bend", 30.0f, 1, -1.0f, -3.0f},
        {"crash on the outside of a left bend", 30.0f, -1, 1.0f, 3.0f},
        {"crash in the middle of a straight", 30.0f, 1, 0.0f, 0.0001f},
        {"the biggest ball on the outside of a right bend", 30.0f, 1, -1.0f, 0.0f, 60},
        {"the biggest ball crashing on the outside of a left bend", 30.0f, -1, 1.0f, 3.0f, 59},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string objects;
        if (c.enemySide != 0.0f) {
            // In the first bend (or, for a tiny offset, on the straight before it).
            const bool onStraight = std::abs(c.enemySide) < 0.01f;
            objects = std::string(R"({"kind": "enemy", "distance": )") + (onStraight ? "55" : "100") +
                      R"(, "side": )" + std::to_string(onStraight ? 0.0f : c.enemySide) +
                      R"(, "values": {"numberLevel": 60, "damage": 1}})";
        }
        StartOn("Framing" + std::to_string(index++), LevelJson(BendingRoad(c.radius, c.turn), objects));
        if (HasFatalFailure()) return;
        const Framing f = Roll(c.steer, 230.0f, c.numberLevel);
        if (c.steer != 0.0f) EXPECT_GT(f.steeredMax, 2.5f) << "the ball was steered to the side";
        if (c.enemySide != 0.0f) EXPECT_LT(holder->PlayerManager()->NumberLevel(), c.numberLevel) << "the ball crashed";
        EXPECT_GE(f.ballMin.x, kSideMargin);
        EXPECT_LE(f.ballMax.x, 1.0f - kSideMargin);
        EXPECT_GE(f.ballMin.y, kBottomMargin);
        EXPECT_LE(f.ballMax.y, kTopBand) << "under the pills along the top";
        EXPECT_GE(f.aheadMinX, kSideMargin) << "the road ahead";
        EXPECT_LE(f.aheadMaxX, 1.0f - kSideMargin) << "the road ahead";
        EXPECT_LE(f.aheadMaxY, kTopBand) << "the road ahead, under the pills";
        EXPECT_LE(f.farAheadMaxY, kTopBand) << "the road far ahead, under the pills";
    }
}

}  // namespace
