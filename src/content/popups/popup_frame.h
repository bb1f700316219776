#pragma once
// The parts every popup template of the game shares: the frame (a root named after the
// popup's type, a dim behind, a centred white panel with a round "X" close button in its
// top-right corner, shrunk to stay whole on a short or wide window) and the card buttons.

#include <string>

#include "platform/scene/game_object.h"
#include "popups/cards/popup_button.h"
#include "popups/framework/popup_fit.h"
#include "popups/framework/popup_type.h"
#include "shell/ui/level_screen_widgets.h"

namespace Game::Content {

// A PopupButtonBase on `button`, its label the button's caption.
PopupButtonBase& AddPopupButton(platform::ui::Button& button);

// A wide card button pinned `y` above the bottom of `parent`.
PopupButtonBase& CardButton(platform::Transform& parent, const char* name, const char* caption, float y,
                            const glm::vec4& face, const glm::vec4& lip);

// The close button in the panel's top-right corner.
platform::ui::Button& CloseButton(platform::Transform& panel);

// Reference units kept clear between a popup's panel and the screen's edges.
inline constexpr float kPanelMargin = 30.0f;

// Makes the popup root (with a P on it), its dim (when `dims`) and its panel of `panelSize`
// reference units; the panel is the popup's midGroundImage.
template <class P>
P& PopupFrame(platform::Transform& parent, PopupType type, glm::vec2 panelSize, bool dims = true) {
    namespace W = LevelScreenWidgets;
    auto& root = W::Element(parent, std::string(PopupTypeName(type)), platform::ui::ElementLayout::Stretch());
    auto& popup = root.gameObject().template AddComponent<P>();
    popup.popupType = type;
    popup.openingDuration = 0.35f;
    popup.fillBackgroundImageAlphaDuration = 0.25f;
    if (dims) {
        auto& dim = W::Overlay(root.transform(), "Dim");
        popup.backgroundImage.Reset(dim.gameObject().template GetComponent<platform::ui::Image>());
    }
    // The panel keeps a margin to the screen's edges on any window: its holder shrinks it.
    auto& fit = W::Element(root.transform(), "Fit", platform::ui::ElementLayout::Stretch());
    fit.gameObject().template AddComponent<PopupFit>().size = panelSize + glm::vec2(2.0f * kPanelMargin);
    auto& panel = W::Card(fit.transform(), "Panel", W::Centred({0.0f, 0.0f}, panelSize));
    popup.midGroundImage.Reset(&panel.gameObject());
    popup.closeButton.Reset(&CloseButton(panel.transform()));
    return popup;
}

}  // namespace Game::Content
