/*
 * Finds screen points by asking the UI what lies under them. A button is accepted only when the
 * UI's own hit test at its centre returns it, and a steering row only when sampled points across
 * it are clear of UI.
 */
#include "bot/screen/screen_points.h"

#include <array>

#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace Game::AutoplayScreen {

std::optional<glm::vec2> TapPointOf(const platform::ui::Button* button) {
    if (!button) return std::nullopt;
    const auto* rect = button->GetComponent<platform::ui::RectTransform>();
    const platform::ui::UiSystem* ui = platform::ui::UiSystem::Current();
    if (!rect || !ui) return std::nullopt;
    const glm::vec2 centre = rect->screenRect().center();
    // A covering element or another button makes the hit test return something else, so the point
    // is refused.
    if (ui->ButtonAt(centre) != button) return std::nullopt;
    return centre;
}

namespace {

bool RowIsFree(const platform::InputSystem& input, float y, float sideMargin, float step) {
    const float width = input.screenSize().x;
    for (float x = sideMargin; x <= width - sideMargin; x += step) {
        if (input.IsOverUi({x, y})) return false;
    }
    // The loop can step past the right end: width 100, margin 10 and step 30 test 10, 40 and 70,
    // leaving 90 for here.
    return !input.IsOverUi({width - sideMargin, y});
}

}  // namespace

std::optional<float> FreeSteeringRow(const platform::InputSystem& input, float sideMargin, float step) {
    // Fractions of the screen height, where a thumb rests first.
    static constexpr std::array<float, 8> kRows{0.25f, 0.32f, 0.4f, 0.48f, 0.56f, 0.18f, 0.12f, 0.64f};
    const float height = input.screenSize().y;
    for (float fraction : kRows) {
        const float y = fraction * height;
        if (RowIsFree(input, y, sideMargin, step)) return y;
    }
    return std::nullopt;
}

}  // namespace Game::AutoplayScreen
