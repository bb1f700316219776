/*
 * Animates the end-reward display. OnEnable finds the reward source through a UIManager, puts the
 * current cosmetic's sprites on both images and runs a linear tween that calls ShowProgress, which
 * keeps the fill and the percent label in step. OnDisable kills that tween.
 */
#include "shell/ui/level_end_ui_reciver.h"

#include <cmath>
#include <string>

#include "platform/tween/tween_system.h"
#include "shell/locator/singleton.h"
#include "shell/ui/base_ui_manager.h"

namespace Game {

std::string TruncatedPercentText(float progress) {
    // Truncating keeps an unfinished reward below 100%: 0.999 gives 99.9, shown as "99%".
    return std::to_string(static_cast<int>(std::trunc(progress * 100.0f))) + "%";
}

namespace {
const IEndRewardSource* RewardSourceFor(const platform::Component& component) {
    const UIManager* ui = component.gameObject().GetComponentInParent<UIManager>();
    if (!ui) ui = TavloCore::Singleton::Get<UIManager>();
    return ui ? ui->EndRewardSource() : nullptr;
}
}  // namespace

void LevelEndUIReciver::OnEnable() {
    const IEndRewardSource* rewards = RewardSourceFor(*this);
    const std::optional<EndRewardCosmetic> cosmetic =
        rewards ? rewards->CurrentEndRewardCosmetic() : std::nullopt;
    // Past this line rewards is non-null, because a cosmetic can only have come from it.
    if (!cosmetic) return;
    if (platform::ui::Image* silhouette = siluetImage.get())
        silhouette->SetSprite(cosmetic->silhouetteSprite);
    if (platform::ui::Image* image = cosmeticImage.get()) {
        image->SetSprite(cosmetic->cosmeticSprite);
        image->SetFillAmount(0.0f);
    }
    const float target = rewards->CurrentEndRewardProgress();
    ShowProgress(0.0f);
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) {
        ShowProgress(target);
        return;
    }
    // The callback uses this component, so the handle is kept for OnDisable to kill the tween.
    _fillTween = tweens->Value<float>(0.0f, target, kFillSeconds, [this](float x) { ShowProgress(x); })
                     .SetEase(platform::Ease::Linear)
                     .LinkTo(*this);
}

void LevelEndUIReciver::OnDisable() {
    _fillTween.Kill();
}

void LevelEndUIReciver::ShowProgress(float progress) {
    if (platform::ui::Image* image = cosmeticImage.get()) image->SetFillAmount(progress);
    if (platform::ui::Text* label = percentText.get()) label->SetText(TruncatedPercentText(progress));
}

}  // namespace Game
