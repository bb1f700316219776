#pragma once
// LevelEndRewardContainer: the level-end reward panel. Initialize(colorSprite,
// shadowSprite) starts it from the record's levelEndRewardProgress (percent) and shows the
// level's share (25) being added:
//   - fill and shadow images take the two sprites; the label shows "%" and the saved
//     progress ("###": whole number, nothing for 0);
//   - the rewarded button shows rewardedButtonSprite below 100 %, collectButtonSprite from
//     100 % on; it is not interactable while the fill runs and is wired to RewardedAction
//     from 100 % on, to CollectAction below;
//   - the no-thanks button is hidden; pressed, it destroys the panel;
//   - the fill runs from saved to target over 1 s (fill = value / 100, label follows); then
//     the rewarded button becomes interactable, the saved progress becomes the target, and
//     3 s later the no-thanks button shows.
// Disabling the panel stops both animations. The panel grants no reward in this game: the
// two actions and the two reward events have no effect and are never raised. Nothing
// writes levelEndRewardProgress, so the panel always starts from 0.

#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

class LevelEndRewardContainer : public platform::Component {
public:
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kNoThanksDelaySeconds = 3.0f;

    enum class RewardedButtonAction { None, Rewarded, Collect };

    platform::Ref<platform::ui::Image> fillImage;
    platform::Ref<platform::ui::Image> shadowImage;
    platform::Ref<platform::ui::Text> progressText;
    platform::Ref<platform::ui::Button> rewardedButton;
    platform::Ref<platform::ui::Button> noThanksButton;
    platform::Ref<platform::ui::Image> rewardedButtonImage;
    platform::Ref<platform::ui::Image> noThanksButtonImage;
    std::string rewardedButtonSprite = "end_reward_button_rewarded";
    std::string collectButtonSprite = "end_reward_button_collect";

    void Initialize(const std::string& colorSprite, const std::string& shadowSprite);
    void OnDisable() override;

    void RewardedAction() {}
    void CollectAction() {}

    int savedProgress() const { return _savedProgress; }
    int levelProgress() const { return _levelProgress; }
    RewardedButtonAction rewardedButtonAction() const { return _wiredAction; }
    bool animating() const { return _fillTween.IsActive() || _noThanksDelay.IsActive(); }

    platform::Event<> OnRewardSuccess;
    platform::Event<> OnRewardFail;

private:
    void ShowFill(float percent);
    void FinishFill(int targetProgress);
    void ShowNoThanks();

    int _savedProgress = 0;
    int _levelProgress = 25;
    RewardedButtonAction _wiredAction = RewardedButtonAction::None;
    platform::Tween _fillTween;
    platform::Tween _noThanksDelay;
    platform::ScopedSubscription _rewardedLink;
    platform::ScopedSubscription _noThanksLink;
};

// The digit pattern "###": the value rounded to a whole number (halves away from zero),
// with nothing for 0.
std::string HashDigits(float value);

}  // namespace Game
