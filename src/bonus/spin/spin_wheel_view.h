#pragma once
// The default spin wheel of the win screen, built in code: a canvas "SpinWheel" under the UI
// manager (drawn above the level screens) carrying the SpinController, and its panel
// "SpinWheelPanel" pinned in the lower part of the screen, clear of the banner strip and of the
// screen it shares (below the win card, or above the end-reward progress display's next button): the five zones x2 x3 x5 x3 x2 side by side, the swinging "SpinPointer" over
// them, "SpinButton" with the claim amount and "SkipButton" ("No thanks"). Puts the
// controller into the manager's spinController field; the panel starts hidden.

namespace Game {

class UIManager;
class SpinController;

SpinController& BuildSpinWheel(UIManager& ui);

}  // namespace Game
