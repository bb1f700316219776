/*
 * Swings a phase between 0 and 1, reads a multiplier from it and settles one outcome per Build.
 * Build resets the round, Update moves the phase while _canSpin holds, and a spin press freezes it
 * until the advertisement reports back. Reward, failure and skip all pass through Decide, so the
 * first of them wins. A reward is paid later in Delay2, the others move on at once, and both
 * routes end in GoToNextLevel, where _ledOn allows one advance per Build.
 */
#include "bonus/spin/spin_controller.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "remote/publisher_events/generic_event_keys.h"
#include "remote/publisher_events/publisher_events.h"
#include "platform/time/time.h"
#include "shell/game/game_manager.h"
#include "shell/level/base_level_manager.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"
#include "shell/score/score_manager.h"
#include "shell/ui/ui_manager.h"

namespace Game {

namespace {

// The multiplier of the band `phase` lies in, or `current` outside 0..1.
float MultiplierAt(float phase, float current) {
    // Each band includes its lower edge, so 0.4 gives 5 and 0.6 gives 3. A phase of 1.02 in the
    // turning frame returns `current`.
    if (phase < 0.0f || phase >= 1.0f) return current;
    if (phase < 0.2f) return 2.0f;
    if (phase < 0.4f) return 3.0f;
    if (phase < 0.6f) return 5.0f;
    if (phase < 0.8f) return 3.0f;
    return 2.0f;
}

// Multiplies in double because a float product would lose whole units on scores above 2^24. Halves
// round away from zero: 1.5 times 5 gives 8.
int32_t Multiplied(float multiplier, int32_t levelScore) {
    return static_cast<int32_t>(std::lround(static_cast<double>(multiplier) * levelScore));
}

GameManager* FindGameManager() {
    platform::Scene* scene = platform::Scene::Current();
    return scene ? scene->FindFirst<GameManager>() : nullptr;
}

// Any missing link in the chain, or a level of another class, counts as not a race level.
bool OnRaceLevel() {
    const GameManager* game = FindGameManager();
    const BaseLevelManager* levels = game ? game->Levels() : nullptr;
    const auto* level = levels ? dynamic_cast<const Level*>(levels->CurrentLevel()) : nullptr;
    return level && level->IsRaceLevel();
}

}  // namespace

void SpinController::Awake() {
    if (platform::ui::Button* button = spinButton.get()) button->OnClick.Subscribe([this] { OnSpinButtonPressed(); });
    if (platform::ui::Button* button = skipButton.get()) button->OnClick.Subscribe([this] { OnSkipButtonPressed(); });
    if (UIManager* screens = ui.get()) {
        _nextLink = screens->OnNextButtonClicked.SubscribeScoped([this] { _ledOn = true; });
    }
}

void SpinController::Build(int32_t levelScore) {
    if (platform::GameObject* panel = root.get()) panel->SetActive(true);
    _levelScore = levelScore;
    _timer = 0.5f;
    reverse = false;
    _canSpin = true;
    _decided = false;
    _waitingForAd = false;
    _paidMultiplier.reset();
    _payPending = false;
    _ledOn = false;
    _currentMultiplier = MultiplierAt(_timer, _currentMultiplier);
    UpdateSpin(0.0f);
    _canSpin = true;
    if (platform::ui::Button* button = skipButton.get()) button->gameObject().SetActive(false);
    // Cancels the previous round's timer, which would otherwise show the skip button too early in
    // this one.
    if (_skipDelay != 0) StopRoutine(_skipDelay);
    _skipDelay = Invoke([this] { Delay(); }, skipButtonDelaySeconds);
}

void SpinController::Delay() {
    _skipDelay = 0;
    if (platform::ui::Button* button = skipButton.get()) button->gameObject().SetActive(true);
}

void SpinController::Close() {
    _canSpin = false;
    if (platform::GameObject* panel = root.get()) panel->SetActive(false);
}

bool SpinController::visible() const {
    const platform::GameObject* panel = root.get();
    return panel && panel->activeInHierarchy();
}

void SpinController::Update() {
    if (_canSpin) UpdateSpin(platform::Time::deltaTime());
}

// The direction is part of each turn test: after 1.02 a short frame may leave the phase at 1.01,
// and without that test it would flip outwards again. Build calls this with 0 seconds to refresh
// the label and pointer at once.
void SpinController::UpdateSpin(float seconds) {
    _timer += reverse ? -seconds : seconds;
    if (_timer >= 1.0f && !reverse) {
        reverse = true;
    } else if (_timer <= 0.0f && reverse) {
        reverse = false;
    }
    _currentMultiplier = MultiplierAt(_timer, _currentMultiplier);
    if (platform::ui::Text* claim = claimTextField.get()) {
        claim->SetText(std::to_string(Multiplied(_currentMultiplier, _levelScore)));
    }
    if (platform::ui::RectTransform* pointer = rotateRoot.get()) {
        // The clamp holds the pointer at its end stop while the phase overshoots. With the default
        // angles, 0.25 gives -6 degrees and x at minus half of pointerTravel.
        const float t = std::clamp(_timer, 0.0f, 1.0f);
        glm::vec3 angles = pointer->transform().localEulerAngles();
        angles.z = zRotateValueMin + (zRotateValueMax - zRotateValueMin) * t;
        pointer->transform().SetLocalEulerAngles(angles);
        glm::vec2 position = pointer->anchoredPosition();
        position.x = pointerTravel * (2.0f * t - 1.0f);
        pointer->SetAnchoredPosition(position);
    }
}

// Stops the pointer even when the round is already decided; callers go on only when this returns
// true.
bool SpinController::Decide() {
    _canSpin = false;
    if (_decided) return false;
    _decided = true;
    return true;
}

void SpinController::OnSpinButtonPressed() {
    if (_decided || _waitingForAd || !_canSpin) return;
    // Freezing here keeps the multiplier seen at the press as the one OnReward pays.
    _canSpin = false;
    _waitingForAd = true;
    // No advertisement to show: the wheel cannot pay, and it leads on as after a failed view.
    if (!RequestRewardedAd(*this) && !_decided) OnRewardFailed();
}

void SpinController::OnReward() {
    if (!Decide()) return;
    _waitingForAd = false;
    // The amount is fixed before _levelScore is cleared below; a score of 120 at 5 leaves 600 for
    // Delay2.
    _valueContainer = Multiplied(_currentMultiplier, _levelScore);
    _paidMultiplier = _currentMultiplier;
    PublisherEvents::TavloEvent(GenericEventKeys::Spin, TavloParams::New().Set("clicked_from", OnRaceLevel() ? "race" : "main"));
    _levelScore = 0;
    _payPending = true;
    Invoke([this] { Delay2(); }, payDelaySeconds);
    Close();
}

// The score must rise before it is calculated and saved, and the record is saved before the next
// level is asked for.
void SpinController::Delay2() {
    _payPending = false;
    if (ScoreManager* score = TavloCore::Singleton::Get<ScoreManager>()) score->IncreaseScore(_valueContainer);
    _valueContainer = 0;
    if (_paidMultiplier) OnSpinPaid.Raise(*_paidMultiplier);
    if (GameManager* game = FindGameManager()) {
        game->CalculateScoreForSave();
        game->SaveRecord();
    }
    GoToNextLevel();
}

void SpinController::OnSkipButtonPressed() {
    if (!Decide()) return;
    GoToNextLevel();
    if (const GameManager* game = FindGameManager()) {
        PublisherEvents::PlayInterAdOnNextLevelButtonClicked(game->ActiveSaveData.levelNumber);
    }
    Close();
}

void SpinController::OnRewardFailed() {
    if (!Decide()) return;
    _waitingForAd = false;
    GoToNextLevel();
    Close();
}

void SpinController::OnRewardSkipped() { OnRewardFailed(); }

void SpinController::GoToNextLevel() {
    UIManager* screens = ui.get();
    // The player may have left by the win panel's own next button meanwhile: one next level.
    if (!screens || _ledOn) return;
    // Set before the call, so a nested call during the action returns at the check above.
    _ledOn = true;
    screens->NextLevelButtonAction();
}

}  // namespace Game
