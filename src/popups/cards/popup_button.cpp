/*
 * Connects a card button's click to a replaceable handler and drives its label, counter and
 * visibility. Wire subscribes to the click once, and the subscription looks up _pressed at click
 * time, so later handlers need no new subscription.
 */
#include "popups/cards/popup_button.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Game {

void PopupButtonBase::Wire() {
    // Without a button nothing is subscribed, and the next SetOnButtonPressed tries again.
    if (_click.active() || !button) return;
    _click = button->OnClick.SubscribeScoped([this] {
        // A copy: the handler may replace itself or close the popup.
        if (std::function<void()> pressed = _pressed) pressed();
    });
}

void PopupButtonBase::SetOnButtonPressed(std::function<void()> pressed) {
    _pressed = std::move(pressed);
    Wire();
}

void PopupButtonBase::ChangeButtonText(const std::string& text) {
    if (platform::ui::Text* label = buttonText.get()) label->SetText(text);
}

void PopupButtonBase::ChangeCounter(int currentCount, int maxCount) {
    if (platform::ui::Text* counter = counterTextField.get()) {
        counter->SetText(std::to_string(currentCount) + "/" + std::to_string(maxCount));
    }
}

void PopupButtonBase::SetShown(bool shown) { gameObject().SetActive(shown); }

bool PopupButtonBase::IsShown() const { return gameObject().activeSelf(); }

void PopupButtonBase::SetInteractable(bool interactable) {
    if (platform::ui::Button* b = button.get()) b->SetInteractable(interactable);
}

// Hiding runs after showing, so an object in both lists ends up hidden; OnFinishedRevert uses the
// same order and leaves it shown. The revert sets fixed states and does not restore what was
// active before.
void PopupButtonBase::OnFinished() {
    SetInteractable(false);
    for (const auto& object : openOnFinished) {
        if (object) object->SetActive(true);
    }
    for (const auto& object : closeOnFinished) {
        if (object) object->SetActive(false);
    }
}

void PopupButtonBase::OnFinishedRevert() {
    SetInteractable(true);
    for (const auto& object : openOnFinished) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : closeOnFinished) {
        if (object) object->SetActive(true);
    }
}

}  // namespace Game
