#pragma once
// The presentation pieces of the player's ball template ("PlayerBall", player_ball_template.h),
// added to a tree that is being built:
//
//   Ball          PlayerAnimation, animating Model (the model's hop and podium jump)
//   LabelAnchor   LevelTextHolder: the anchor is the frame that pulses; NumberLabel is
//                 recoloured by the colourized look
//   CameraTarget  PlayerCameraTargetSetter, with the Ball's physics handler
//   ShieldField   ShieldController with a trigger sphere the size of the bubble's unit
//                 sphere: what strikes the shown bubble (ShieldInteractable) makes a ripple
//   ShieldRipples a new child of Ball, half scale, with ScaleSync: the ripples appear under
//                 it, so they keep to the ball's size
//
// PlayerManager finds them on the ball's tree when it is initialized. Call AddPlayerPresentation
// from inside the template's builder (a Scene::BuildScope), so that the pieces wake up with
// the rest of the tree after they were set up; WithPlayerPresentation wraps a builder that way.
// A part of the tree that is missing skips its piece with a warning.

#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"

namespace Game {

class LevelTextHolder;
class PlayerAnimation;
class PlayerCameraTargetSetter;
class ScaleSync;
class ShieldController;

struct PlayerPresentationPieces {
    PlayerAnimation* animation = nullptr;
    LevelTextHolder* levelTextHolder = nullptr;
    PlayerCameraTargetSetter* cameraTargetSetter = nullptr;
    ShieldController* shield = nullptr;
    ScaleSync* rippleScaleSync = nullptr;
};

PlayerPresentationPieces AddPlayerPresentation(platform::GameObject& playerBallRoot);

// A builder that builds `playerBall` and adds the pieces above to its tree.
platform::TemplateBuilder WithPlayerPresentation(platform::TemplateBuilder playerBall);

}  // namespace Game
