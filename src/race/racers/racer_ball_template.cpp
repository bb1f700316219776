/*
 * Assembles the racer's ball in code and registers the builder under the template name that
 * NpcPlayerHolder uses by default. The shared rolling ball is built first, then the AI, detector
 * and manager are added to it and linked to its controller and label. References to the lane are
 * not set here; they arrive when the holder instantiates the template.
 */
#include "race/racers/racer_ball_template.h"

#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "player/ball_locomotion.h"
#include "player/ball_scale_handler.h"
#include "player/ball_settings.h"
#include "player/player_ball_template.h"
#include "player/player_physic_handler.h"
#include "race/racers/npc_player_ai.h"
#include "race/racers/npc_player_holder.h"
#include "race/racers/npc_player_manager.h"
#include "race/racers/player_and_npc_detector.h"

namespace Game {

platform::GameObject& BuildRacerBall(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(kRacerBallTemplateName, parent);
    RollingBallLook look;
    look.color = glm::vec4(0.95f, 0.45f, 0.2f, 1.0f);
    look.steeredByAI = true;
    RollingBallParts ball = BuildRollingBall(scene, root.transform(), look);
    ball.locomotion->ballSettings = BallSettings::Builtin(BallSettings::kPlayerDefaultAssetName);
    ball.scale->isPlayer = true;  // scaled by the player's ball settings
    // Added to the same object as the manager, whose CacheComponents looks for the AI there and
    // not in children.
    auto& ai = ball.ball->AddComponent<NpcPlayerAI>();
    ai.SetController(ball.controller);
    ball.ball->AddComponent<PlayerAndNpcDetector>();
    auto& manager = ball.ball->AddComponent<NpcPlayerManager>();
    manager.startNumberLevel = RacerBallTemplateValues::kStartNumberLevel;
    manager.SetNumberLevelTextHolder(ball.label);
    manager.SetPlayerController(ball.controller);
    return root;
}

void RegisterRacerBallTemplate() {
    // Repeated calls keep the first registration.
    if (platform::Templates::Has(kRacerBallTemplateName)) return;
    platform::Templates::Register(kRacerBallTemplateName, BuildRacerBall);
}

void AddRacerContactToPlayerBall(platform::GameObject& playerBallRoot) {
    for (platform::Transform* child : playerBallRoot.transform().children()) {
        // Only direct children are searched, and the first one with this exact name gets the
        // detector; without a match nothing is added.
        if (child->gameObject().name() == "Ball") {
            child->gameObject().AddComponent<PlayerAndNpcDetector>();
            return;
        }
    }
}

}  // namespace Game
