#pragma once
// SpinController: the win screen's multiplier wheel. A pointer swings over the zones x2, x3,
// x5, x3, x2; the claim label shows the level's money times the multiplier under it. The spin
// button stops the pointer and asks for a rewarded advertisement; after a finished view the
// level's money times that multiplier is paid on top, once (1.2 s later, then the next level).
// The skip button (shown 3 s after the wheel) goes on to the next level and asks for the
// next-level interstitial. A skipped, failed or unavailable view pays nothing more and goes on
// to the next level. Every way out leads to the next level; a second result or a second press
// after the wheel is decided changes nothing.
//
// The component sits on an object that stays active (the wheel's canvas); `root` is the panel
// it shows and hides, so the delayed payment survives Close(). The UI manager builds it on
// every win screen (ISpinWheel::Build).
//
// Pointer phase `_timer` runs 0 -> 1 -> 0 (one second each way) on game time. Bands of the
// phase: [0, .2) x2, [.2, .4) x3, [.4, .6) x5, [.6, .8) x3, [.8, 1) x2; outside them (the
// frame of a turn) the multiplier keeps its value.

#include <cstdint>
#include <optional>
#include <string>

#include "ads/ad_reward.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/ui/level_screen_parts.h"

namespace Game {

class UIManager;

class SpinController : public platform::Component, public ISpinWheel, public IAdReward {
public:
    // Authored parts.
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::ui::RectTransform> rotateRoot;
    platform::Ref<platform::ui::Button> spinButton;
    platform::Ref<platform::ui::Button> skipButton;
    platform::Ref<platform::ui::Text> claimTextField;
    // The screens whose next-level action the wheel runs.
    platform::Ref<UIManager> ui;
    float zRotateValueMax = 12.0f;
    float zRotateValueMin = -12.0f;
    // Half the width of the pointer's travel over the zones, reference units.
    float pointerTravel = 0.0f;
    float skipButtonDelaySeconds = 3.0f;
    float payDelaySeconds = 1.2f;

    static constexpr const char* kRewardName = "RW_Spin";

    void Awake() override;
    void Update() override;

    // ISpinWheel: shows the panel for `levelScore`, the pointer in the middle and swinging,
    // the skip button hidden for skipButtonDelaySeconds.
    void Build(int32_t levelScore) override;
    void Close();
    // Advances the pointer by `seconds` (the frame's game time in Update).
    void UpdateSpin(float seconds);
    void OnSpinButtonPressed();
    void OnSkipButtonPressed();

    // IAdReward
    void OnReward() override;
    void OnRewardFailed() override;
    void OnRewardSkipped() override;
    std::string GetRewardName() const override { return kRewardName; }
    float GetRewardAmount() const override { return _currentMultiplier; }

    bool CanSpin() const { return _canSpin; }
    void SetCanSpin(bool canSpin) { _canSpin = canSpin; }
    float CurrentMultiplier() const { return _currentMultiplier; }
    void SetCurrentMultiplier(float multiplier) { _currentMultiplier = multiplier; }
    float phase() const { return _timer; }
    void SetPhase(float phase) { _timer = phase; }
    // The panel shows, and the wheel is waiting for the player (swinging) or an advertisement.
    bool visible() const;
    // Spin pressed, waiting for the advertisement's result.
    bool waitingForAdvertisement() const { return _waitingForAd; }
    // A result has been taken (paid, declined or failed); the wheel only leads on now.
    bool decided() const { return _decided; }
    // The multiplier paid since the last Build, if any.
    std::optional<float> paidMultiplier() const { return _paidMultiplier; }
    // A finished view's money is waiting for its delayed payment.
    bool payPending() const { return _payPending; }
    // The next level has been asked for since the last Build (by the wheel, or by the win
    // panel's own next button after the wheel was decided).
    bool ledOn() const { return _ledOn; }

    // Raised with the multiplier when the wheel's money is paid.
    platform::Event<float> OnSpinPaid;

private:
    void Delay();
    void Delay2();
    void GoToNextLevel();
    // Stops the pointer and marks the wheel decided; false when it already was.
    bool Decide();

    bool _canSpin = false;
    int32_t _levelScore = 0;
    float _timer = 0.5f;
    bool reverse = false;
    float _currentMultiplier = 1.0f;
    int32_t _valueContainer = 0;
    bool _decided = false;
    bool _waitingForAd = false;
    bool _payPending = false;
    bool _ledOn = false;
    platform::ScopedSubscription _nextLink;
    std::optional<float> _paidMultiplier;
    platform::RoutineId _skipDelay = 0;
};

}  // namespace Game
