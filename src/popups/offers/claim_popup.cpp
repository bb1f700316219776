/*
 * Hands out a reward at most once per opening, through a normal or a rewarded claim, and can show
 * an object in a showroom. Both claim routes meet in one guarded step that earns, marks acceptance
 * and closes. Each close restores the state for the next opening, while the frame update counts
 * down to the skip button.
 */
#include "popups/offers/claim_popup.h"

#include "ads/ads_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"

namespace Game {

namespace {

// Goes through the whole tree depth first, since setting the layer on the root alone would leave
// its children on their old layers.
void SetLayerOfTree(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (platform::Transform* child : object.transform().children()) SetLayerOfTree(child->gameObject(), layer);
}

void Show(platform::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void PopupClaimBase::RegisterEvents() {
    PopupBase::RegisterEvents();
    if (platform::ui::Button* button = normalClaimButton.get()) {
        _normal = button->OnClick.SubscribeScoped([this] { OnNormalClaimButtonClicked(); });
    }
    if (platform::ui::Button* button = rewardedClaimButton.get()) {
        _rewarded = button->OnClick.SubscribeScoped([this] { OnRewardedClaimButtonClicked(); });
    }
    if (platform::ui::Button* button = skipButton.get()) {
        _skip = button->OnClick.SubscribeScoped([this] { OnSkipButtonClicked(); });
    }
}

void PopupClaimBase::UnregisterEvents() {
    PopupBase::UnregisterEvents();
    _normal.Reset();
    _rewarded.Reset();
    _skip.Reset();
}

void PopupClaimBase::SetButtons() {
    PopupBase::SetButtons();
    Show(rewardedClaimButton.get(), isRewarded);
    Show(normalClaimButton.get(), !isRewarded);
    HideSkipUntilDelay();
}

void PopupClaimBase::HideSkipUntilDelay() {
    // Each opening reveals the skip button after the opening and the delay.
    Show(skipButton.get(), false);
    // With an opening of 0.3 s and a delay of 1 s the wait is 1.3 s. Without a skip button it is
    // 0, which makes Update return early and leaves the button hidden.
    _skipDelay = hasSkipButton ? openingDuration + delayDuration : 0.0f;
}

void PopupClaimBase::Update() {
    PopupBase::Update();
    if (_skipDelay <= 0.0f) return;
    _skipDelay -= platform::Time::unscaledDeltaTime();
    if (_skipDelay <= 0.0f) {
        _skipDelay = 0.0f;
        Show(skipButton.get(), hasSkipButton);
    }
}

// The flag goes up before the reward is paid, so a claim arriving from inside EarnReward is turned
// away. Closing comes last because it clears the flag again.
void PopupClaimBase::Claim() {
    if (_earned || !IsOpen()) return;
    _earned = true;
    EarnReward();
    MarkAccepted();
    OnPopupClosed();
}

void PopupClaimBase::OnNormalClaimButtonClicked() { Claim(); }

void PopupClaimBase::OnRewardedClaimButtonClicked() {
    // Only asks for the view; nothing is earned until OnReward, which checks again, so a view
    // finishing after the popup has closed pays nothing.
    if (_earned || !IsOpen()) return;
    RequestRewardedAd(*this);
}

void PopupClaimBase::OnReward() { Claim(); }

void PopupClaimBase::OnSkipButtonClicked() { OnPopupClosed(); }

void PopupClaimBase::OnPopupClosed() {
    if (!IsOpen()) return;
    PopupBase::OnPopupClosed();
    // A persistent claim popup opens again with a fresh reward and a hidden skip button.
    _earned = false;
    HideSkipUntilDelay();
}

void PopupShowroomBase::SetShowroom(const platform::TemplateBuilder& object) {
    if (platform::GameObject* old = _shown.get()) {
        // Hidden at once, so the old object does not show beside its replacement however long its
        // destruction takes.
        old->SetActive(false);
        platform::Destroy(*old);
    }
    _shown.Reset();
    // An empty template just clears the showroom.
    if (!object) return;
    platform::GameObject* parent = showroomSpawnParent ? showroomSpawnParent.get() : &gameObject();
    platform::GameObject& shown = platform::Templates::Instantiate(object, &parent->transform());
    shown.transform().SetLocalPosition(glm::vec3(0.0f));
    // The quaternion takes w first, so this is the identity rotation.
    shown.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetLayerOfTree(shown, kPopupItemLayer);
    _shown.Reset(&shown);
}

}  // namespace Game
