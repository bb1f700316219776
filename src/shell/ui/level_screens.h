#pragma once
// The default level screens: a portrait layout (1080 x 1920 reference, scaled by width)
// of white rounded cards on the 3D scene, big bold numbers and large rounded buttons.
//
// BuildLevelScreens creates, under the manager's object, the screens canvas and a fader
// canvas drawn above every other interface, and puts each part into the manager's fields:
//   in-game panel   level pill (top centre), haptic button (under the settings button),
//                   money pill with a coin (right, on the haptic button's row)
//   settings button top left, outside the in-game panel (the store hides it separately)
//   tutorial hint   arrows beside the waiting ball, "HOLD & SWIPE" under it; never blocks touches
//   win panel       dim, card with "LEVEL COMPLETE!", the level's money, NEXT
//   game-over panel dim, card with "LEVEL FAILED", TRY AGAIN
//   settings panel  dim and card, empty: the settings panel's own controls go into it
//   race ready      "READY!" button, hidden until a race level shows it
//   progress        the end-reward display (LevelEndUIReciver), hidden
//   reward manager  LevelEndRewardManager, whose panel template this registers
//   fader           full-screen black Image + CanvasGroup + Fader, image off
// Fields already set are kept (a fader put in by the scene, for one); the spin wheel and
// race countdown belong to their own parts and are not built here.
// Panels start hidden; the in-game panel, tutorial and settings button start shown.

#include "platform/scene/templates.h"
#include "shell/ui/base_ui_manager.h"

namespace Game {

void BuildLevelScreens(BaseUIManager& ui);

// Template of the level-end reward panel (LevelEndRewardContainer), registered by
// BuildLevelScreens under this name when no template of that name exists.
inline constexpr const char* kLevelEndRewardContainerTemplate = "LevelEndRewardContainer";
platform::GameObject& BuildLevelEndRewardContainer(platform::Scene& scene, platform::Transform* parent);

}  // namespace Game
