#pragma once
// Scene fixture for track content: the player's test level (a straight road along +z, the
// player's ball on it; see player/player_scene.h), optionally a race level, with the track
// kinds registered. Place() builds an object of a level-file kind on the road exactly as a
// level file would (its validator must accept the values). FakeRacer stands in for a racer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_data.h"
#include "levels/level_object_kinds.h"
#include "platform/scene/scene.h"
#include "player/obstacle_type.h"
#include "player/player_scene.h"
#include "shell/level/level_collaborators.h"
#include "track/boosts/speed_pad_kind.h"
#include "track/detection/npc_player_manager.h"
#include "track/helpers/npc_ball_actions.h"
#include "track/obstacles/obstacle_kinds.h"
#include "track/ramps/ramp_kinds.h"
#include "track/triggers/ad_trigger_point_kind.h"
#include "track/triggers/fail_trigger_kind.h"

namespace testing_support {

// A racer's manager that records what track content asks of it.
class FakeRacer : public platform::Component, public Game::INpcPlayerManager, public Game::INpcBallActions {
public:
    struct Hit {
        Game::ObstacleType type;
        int damage;
        bool atFront;
    };
    int32_t InstanceID() const override { return gameObject().GetInstanceID(); }
    void OnCollectableHit(int) override {}
    void OnObstacleHit(Game::ObstacleType type, int damage, bool atFront) override {
        hits.push_back({type, damage, atFront});
    }
    void InteractWithSlow(float duration) override { slows.push_back(duration); }
    void InteractWithSpeed(float duration) override { boosts.push_back(duration); }
    void Jump(float, platform::Transform*, float, float leftVal, float rightVal, bool,
              int rampDownId) override {
        jumps.push_back({leftVal, rightVal, static_cast<float>(rampDownId)});
    }
    void Fall(float, float leftVal, float rightVal, int rampDownId) override {
        falls.push_back({leftVal, rightVal, static_cast<float>(rampDownId)});
    }
    void DieFromTrigger() override { ++deaths; }

    std::vector<Hit> hits;
    std::vector<float> slows;
    std::vector<float> boosts;
    std::vector<glm::vec3> jumps;  // (left, right, drop id)
    std::vector<glm::vec3> falls;
    int deaths = 0;
};

class TrackScene : public PlayerScene {
protected:
    TrackScene() {
        Game::RegisterObstacleKinds();
        Game::RegisterRampKinds();
        Game::RegisterSpeedPadKind();
        Game::RegisterFailTriggerKind();
        Game::RegisterAdTriggerPointKind();
        levelData.name = "TrackTestLevel";
        levelData.sourceName = "track test level";
    }

    // Builds the test level (as a race level when `race`), runs the frames in which the ball
    // is created and started, and answers the ball. Objects placed before this join the
    // level's NPC targets.
    Game::PlayerManager& StartTrackLevel(bool race = false) {
        raceLevel = race;
        {
            // As when a level template is instantiated: the level's Awake (which collects the
            // NPC targets) runs after its whole tree exists, before the objects' own Awake.
            platform::Scene::BuildScope scope(runtime->scene());
            BuildLevel();
            BuildPending();
        }
        runtime->StepFrames(2);
        EXPECT_NE(holder->PlayerManager(), nullptr);
        return *holder->PlayerManager();
    }

    // Queues an object of `kind` at `distance` along the road; built when the level is (or
    // at once when it already exists). Answers nothing: find it with Find<T>() afterwards.
    void Place(const std::string& kind, float distance, float side = 0.0f, float height = 0.0f,
               nlohmann::json values = nlohmann::json::object()) {
        Game::Content::LevelObjectPlacement placement;
        placement.kind = kind;
        placement.distance = distance;
        placement.side = side;
        placement.height = height;
        placement.values = std::move(values);
        placement.label = "objects[" + std::to_string(_pending.size()) + "] (" + kind + ")";
        const Game::Content::LevelObjectKinds::Kind* registered = Game::Content::LevelObjectKinds::Find(kind);
        ASSERT_NE(registered, nullptr) << kind;
        ASSERT_EQ(registered->validator(placement.values), "") << kind;
        _pending.push_back(std::move(placement));
        if (level) BuildPending();
    }

    template <class T>
    T* Find() const {
        return runtime->scene().FindFirst<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return runtime->scene().FindAll<T>();
    }

    // A started, rolling ball in a normal level (first touch) or a race level (the countdown's
    // StartMovement).
    Game::PlayerManager& StartRollingOn(bool race = false) {
        Game::PlayerManager& player = StartTrackLevel(race);
        if (race) {
            player.StartMovement();
        } else {
            FirstTouch();
        }
        return player;
    }

    // Steps until `done` or `seconds` have passed; answers whether `done` came true.
    template <class Pred>
    bool StepUntil(Pred done, float seconds) {
        return runtime->StepUntil(done, static_cast<int>(seconds * 60.0f)) <
                   static_cast<int>(seconds * 60.0f) ||
               done();
    }

    FakeRacer& MakeRacer(const char* name = "Racer") {
        return runtime->scene().CreateGameObject(name).AddComponent<FakeRacer>();
    }

    Game::Content::LevelData levelData;

private:
    void BuildPending() {
        platform::Scene& scene = runtime->scene();
        platform::Transform& levelRoot = level->transform();
        {
            platform::Scene::BuildScope scope(scene);
            if (!_objects) _objects = &scene.CreateGameObject("Objects", &levelRoot);
            for (const auto& placement : _pending) {
                Game::Content::LevelObjectKinds::Find(placement.kind)
                    ->builder(Game::Content::LevelObjectBuild{scene, _objects->transform(), *road, placement,
                                                              levelData});
            }
            _pending.clear();
        }
    }

    std::vector<Game::Content::LevelObjectPlacement> _pending;
    platform::GameObject* _objects = nullptr;
};

}  // namespace testing_support
