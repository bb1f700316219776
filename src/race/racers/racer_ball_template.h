#pragma once
// The racer ball template "RacerBall" (platform::Templates), created under a racer lane's
// NpcPlayerHolder: the player's rolling ball (BuildRollingBall: body, spheres, visual, label,
// locomotion, scale, PlayerPhysicHandler, swerve controller flagged isAI) dressed for a racer:
// NpcPlayerAI on the swerve controller, PlayerAndNpcDetector, NpcPlayerManager. Racers roll at
// the player's ball settings. RegisterRacerBallTemplate registers it once per process.
//
// AddRacerContactToPlayerBall gives the player's ball its PlayerAndNpcDetector (the player's
// manager finds it at Init); harmless outside a race, where no other ball carries one.

#include "platform/scene/scene.h"

namespace Game {

struct RacerBallTemplateValues {
    static constexpr int kStartNumberLevel = 3;
};

platform::GameObject& BuildRacerBall(platform::Scene& scene, platform::Transform* parent);
void RegisterRacerBallTemplate();
void AddRacerContactToPlayerBall(platform::GameObject& playerBallRoot);

}  // namespace Game
