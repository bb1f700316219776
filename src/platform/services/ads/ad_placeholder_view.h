#pragma once
// AdPlaceholderView: what the simulated network draws, as interface objects kept across scene
// loads on a canvas above every other one:
//   "AdPlaceholder"   full-screen dim that takes every touch, a card ("AdCard", clickable)
//                     with the kind of advertisement, its placement, the seconds left, and
//                     "AdCloseButton"
//   "AdBanner"        a strip at the bottom of the screen (it takes no touches)
// It builds its objects in the current scene when first needed and rebuilds them if they were
// destroyed. Without a scene it draws nothing.

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace platform {

class AdPlaceholderView {
public:
    // `onClose` runs when the card's close button is clicked, `onCardClicked` when the card
    // itself is.
    AdPlaceholderView(std::function<void()> onClose, std::function<void()> onCardClicked);
    ~AdPlaceholderView();

    // Shows the card with `title`, `subtitle` and the countdown, and the close button with
    // `closeCaption` ("X" closes an interstitial, "SKIP" ends a rewarded view early); an empty
    // caption hides the button.
    void ShowCard(const std::string& title, const std::string& subtitle, float secondsLeft,
                  const std::string& closeCaption);
    void HideCard();
    void ShowBanner(float height);
    void HideBanner();

private:
    bool EnsureBuilt();

    std::function<void()> _onClose;
    std::function<void()> _onCardClicked;
    Ref<GameObject> _root;
    Ref<GameObject> _card;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _banner;
    Ref<ui::Text> _title;
    Ref<ui::Text> _subtitle;
    Ref<ui::Text> _countdown;
    Ref<ui::Text> _closeCaption;
};

}  // namespace platform
