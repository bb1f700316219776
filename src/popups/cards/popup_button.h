#pragma once
// PopupButtonBase: a button of a popup card (the free claim, the money price, the rewarded
// advertisement, the several-advertisement unlock). It routes its button's click to
// OnButtonPressed (set by the card that shows it).
//   ChangeButtonText(t)        the label shows t
//   ChangeCounter(cur, max)    the counter shows "cur/max" (the unlock button)
//   OnFinished()               not interactable, keeps its look; openOnFinished shown,
//                              closeOnFinished hidden. OnFinishedRevert() undoes it.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace Game {

class PopupButtonBase : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Text> buttonText;
    platform::Ref<platform::ui::Text> counterTextField;
    std::vector<platform::Ref<platform::GameObject>> openOnFinished;
    std::vector<platform::Ref<platform::GameObject>> closeOnFinished;

    // Replaces what a click does (none: nothing).
    void SetOnButtonPressed(std::function<void()> pressed);
    void ChangeButtonText(const std::string& text);
    void ChangeCounter(int currentCount, int maxCount);
    void SetShown(bool shown);
    bool IsShown() const;
    void SetInteractable(bool interactable);
    void OnFinished();
    void OnFinishedRevert();

private:
    void Wire();

    std::function<void()> _pressed;
    platform::ScopedSubscription _click;
};

}  // namespace Game
