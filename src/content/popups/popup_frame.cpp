/*
 * Turns plain UI buttons into the popups' buttons and builds the shared close button. CardButton
 * goes through AddPopupButton, while CloseButton returns the bare button for the caller to store.
 */
#include "content/popups/popup_frame.h"

#include "popups/cards/popup_button_names.h"
#include "shell/ui/level_screen_style.h"

namespace Game::Content {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;

PopupButtonBase& AddPopupButton(platform::ui::Button& button) {
    auto& popupButton = button.gameObject().AddComponent<PopupButtonBase>();
    popupButton.button.Reset(&button);
    // The caption is looked up among the button's children, so it must exist before this call, and
    // further labels belong after it.
    popupButton.buttonText.Reset(button.gameObject().GetComponentInChildren<platform::ui::Text>());
    return popupButton;
}

PopupButtonBase& CardButton(platform::Transform& parent, const char* name, const char* caption, float y,
                            const glm::vec4& face, const glm::vec4& lip) {
    auto& button = W::LipButton(parent, name, W::At(W::kBottom, {0.0f, y}, {640.0f, 170.0f}), face, lip, caption);
    return AddPopupButton(button);
}

platform::ui::Button& CloseButton(platform::Transform& panel) {
    auto& close = W::IconButton(panel, PopupButtonNames::kClose, W::At({1.0f, 1.0f}, {-30.0f, -30.0f}, {130.0f, 130.0f}));
    W::Label(close.transform(), "X", platform::ui::ElementLayout::Stretch(), "X", 72, Style::kInk);
    return close;
}

}  // namespace Game::Content
