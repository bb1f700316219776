#pragma once
// The player's ball scene (player_scene.h) with the ball's presentation pieces in its template
// and the game's camera rig, as the game scene has them. Frames are 1/60 s.

#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_system.h"
#include "platform/scene/templates.h"
#include "player/player_scene.h"
#include "player/presentation/view/level_text_holder.h"
#include "player/presentation/view/player_animation.h"
#include "player/presentation/view/player_ball_presentation.h"
#include "player/presentation/view/player_camera_target_setter.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/camera_rig.h"

namespace testing_support {

class PresentedPlayerScene : public PlayerScene {
protected:
    static constexpr const char* kPresentedBall = "PresentedPlayerBall";

    PresentedPlayerScene() {
        platform::Templates::Register(kPresentedBall, Game::WithPlayerPresentation(InstantiatePlayerBall));
        ballTemplate = kPresentedBall;
        platform::Scene::BuildScope scope(runtime->scene());
        cameras = &Game::CreateCameraRig(runtime->scene());
    }

    platform::Transform& CameraTarget() const { return *Player().CameraTarget(); }
    Game::PlayerCameraTargetSetter& Setter() const {
        return *CameraTarget().gameObject().GetComponent<Game::PlayerCameraTargetSetter>();
    }
    Game::PlayerAnimation& Animation() const {
        return *Ball().gameObject().GetComponent<Game::PlayerAnimation>();
    }
    Game::LevelTextHolder& LabelFrame() const {
        platform::Transform& anchor = *Player().NumberLevelTextHolder()->transform().parent();
        return *anchor.gameObject().GetComponent<Game::LevelTextHolder>();
    }
    platform::Transform& MainCamera() const { return cameras->MainCamera()->transform(); }
    // The holder: the transform the track follower carries and turns.
    platform::Transform& Holder() const { return holder->transform(); }

    // The player's ball as the player's template builds it.
    static platform::GameObject& InstantiatePlayerBall(platform::Scene&, platform::Transform* parent) {
        return *platform::Templates::Instantiate(Game::kPlayerBallTemplateName, parent);
    }

    platform::CameraSystem& cameraSystem = runtime->AddSystem<platform::CameraSystem>();
    Game::CameraManager* cameras = nullptr;
};

}  // namespace testing_support
