#pragma once
// Where the autoplay bot puts its finger on the screen. Screen positions are pixels with the
// origin at the bottom-left corner.

#include <optional>

#include <glm/glm.hpp>

namespace platform {
class InputSystem;
namespace ui {
class Button;
}
}  // namespace platform

namespace Game::AutoplayScreen {

// The centre of `button`'s screen rectangle when a finger going down there would press that
// very button (it is shown, interactable and nothing covers its centre); nothing otherwise,
// also without a button, a rect transform or a UI system.
std::optional<glm::vec2> TapPointOf(const platform::ui::Button* button);

// The height of a horizontal row across the play area, from `sideMargin` to the screen width
// less `sideMargin`, on which no point is over UI (checked every `step` pixels), tried from a
// quarter of the screen height upwards and then downwards; nothing when every row is covered.
std::optional<float> FreeSteeringRow(const platform::InputSystem& input, float sideMargin,
                                     float step = 20.0f);

}  // namespace Game::AutoplayScreen
