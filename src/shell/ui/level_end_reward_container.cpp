/*
 * Animates the level-end reward panel from the saved percentage to that value plus the level's
 * share. Initialize reads the save record, dresses the images, links the buttons and starts a
 * linear fill; ShowFill draws each step, FinishFill unlocks the rewarded button, and a delayed
 * call then reveals the no-thanks button. With no tween system the same end steps run at once. The
 * animation callbacks capture the panel, so they are linked to it and killed when it is disabled.
 */
#include "shell/ui/level_end_reward_container.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "platform/tween/tween_system.h"
#include "shell/locator/singleton.h"
#include "shell/ui/base_ui_manager.h"

namespace Game {

// For example, 24.5 gives "25", while 0.4 rounds to 0 and gives an empty string.
std::string HashDigits(float value) {
    const long rounded = std::lround(value);
    return rounded == 0 ? std::string() : std::to_string(rounded);
}

namespace {
int SavedLevelEndRewardProgress(const platform::Component& component) {
    const UIManager* ui = component.gameObject().GetComponentInParent<UIManager>();
    // A manager above the panel in the hierarchy wins over the global one. If the manager, its
    // host or the record is missing, progress counts as 0.
    if (!ui) ui = TavloCore::Singleton::Get<UIManager>();
    ILevelScreenHost* flow = ui ? ui->host() : nullptr;
    const ActiveSaveData* record = flow ? flow->SaveRecord() : nullptr;
    return record ? record->levelEndRewardProgress : 0;
}

void SetSprite(const platform::Ref<platform::ui::Image>& image, const std::string& sprite) {
    if (platform::ui::Image* target = image.get()) target->SetSprite(sprite);
}
}  // namespace

void LevelEndRewardContainer::Initialize(const std::string& colorSprite, const std::string& shadowSprite) {
    _savedProgress = SavedLevelEndRewardProgress(*this);
    const int target = _savedProgress + _levelProgress;
    SetSprite(fillImage, colorSprite);
    SetSprite(shadowImage, shadowSprite);
    SetSprite(rewardedButtonImage, target < 100 ? rewardedButtonSprite : collectButtonSprite);
    // With a saved progress of 0 the digits are empty and the label reads just "%".
    if (platform::ui::Text* label = progressText.get())
        label->SetText("%" + HashDigits(static_cast<float>(_savedProgress)));

    if (platform::ui::Button* noThanks = noThanksButton.get()) {
        noThanks->gameObject().SetActive(false);
        _noThanksLink = noThanks->OnClick.SubscribeScoped([this] { platform::Destroy(gameObject()); });
    }
    if (platform::ui::Button* rewarded = rewardedButton.get()) {
        // Locked until FinishFill, so a click cannot act while the fill is still running.
        rewarded->SetInteractable(false);
        _wiredAction = target >= 100 ? RewardedButtonAction::Rewarded : RewardedButtonAction::Collect;
        _rewardedLink = rewarded->OnClick.SubscribeScoped([this] {
            if (_wiredAction == RewardedButtonAction::Rewarded)
                RewardedAction();
            else
                CollectAction();
        });
    }

    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) {
        // With 0 saved and a share of 25, this shows a fill of 0.25 and "%25" immediately, and the
        // no-thanks button appears without its delay.
        ShowFill(static_cast<float>(target));
        FinishFill(target);
        ShowNoThanks();
        return;
    }
    _fillTween =
        tweens
            ->Value<float>(static_cast<float>(_savedProgress), static_cast<float>(target), kFillSeconds,
                           [this](float value) { ShowFill(value); })
            .SetEase(platform::Ease::Linear)
            .OnComplete([this, target] {
                FinishFill(target);
                // Fetched again because this runs when the fill ends, later than the lookup above;
                // if the system is gone by then, the no-thanks button stays hidden.
                if (platform::TweenSystem* system = platform::TweenSystem::Current()) {
                    _noThanksDelay =
                        system->DelayedCall(kNoThanksDelaySeconds, [this] { ShowNoThanks(); }).LinkTo(*this);
                }
            })
            .LinkTo(*this);
}

void LevelEndRewardContainer::OnDisable() {
    _fillTween.Kill();
    _noThanksDelay.Kill();
}

void LevelEndRewardContainer::ShowFill(float percent) {
    // A value of 12.5 becomes a fill of 0.125, and the label rounds it back to "%13".
    const float fill = percent / 100.0f;
    if (platform::ui::Image* image = fillImage.get()) image->SetFillAmount(fill);
    if (platform::ui::Text* label = progressText.get()) label->SetText("%" + HashDigits(fill * 100.0f));
}

void LevelEndRewardContainer::FinishFill(int targetProgress) {
    if (platform::ui::Button* rewarded = rewardedButton.get()) rewarded->SetInteractable(true);
    // Updates the panel's own copy only; the save record is not written here, and another
    // Initialize reads the record afresh.
    _savedProgress = targetProgress;
}

void LevelEndRewardContainer::ShowNoThanks() {
    if (platform::ui::Button* noThanks = noThanksButton.get()) noThanks->gameObject().SetActive(true);
}

}  // namespace Game
