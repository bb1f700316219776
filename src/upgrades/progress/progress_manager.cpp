/*
 * Runs a segmented progress bar whose numbers change at once while the picture catches up in
 * Update. Segment calls set the current percent and queue toggle scalings; each frame then moves
 * the fill and the queued scales by a bounded step. InitProgressSlider has to make the toggles
 * before SetProgressPart can start a segment, since that call ignores an index without a live
 * toggle. The segment amount restarts with each part, while the level score runs on until ResetAll
 * and sizes the final coin payout.
 */
#include "upgrades/progress/progress_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "upgrades/coins/coin_spawner.h"

namespace Game {

namespace {

// Returns a reference to the pointer itself, so Awake and OnDestroy can assign through it.
ProgressManager*& CurrentInstance() {
    static ProgressManager* instance = nullptr;
    return instance;
}

// A label that removes itself after its time.
class TimedLabel : public platform::Component {
public:
    float secondsLeft = 0.0f;
    void Update() override {
        secondsLeft -= platform::Time::deltaTime();
        if (secondsLeft <= 0.0f) gameObject().scene().Destroy(gameObject());
    }
};

}  // namespace

ProgressManager* ProgressManager::Instance() {
    return CurrentInstance();
}

void ProgressManager::Awake() {
    CurrentInstance() = this;
    if (platform::ui::Text* timer = timerTextField.get()) {
        // The resting scale is taken before any pulse runs; Update multiplies it during a pulse
        // and puts it back afterwards.
        _timerScale = timer->transform().localScale();
        timer->gameObject().SetActive(false);
    }
}

void ProgressManager::Start() {
    EnableRetryButton(false);
}

void ProgressManager::OnDestroy() {
    // Clears the instance only while it is still this one, so destroying an older manager does not
    // unset a newer one.
    if (CurrentInstance() == this) CurrentInstance() = nullptr;
}

void ProgressManager::SetFill(float fill) {
    if (platform::ui::Image* image = progressImage.get()) image->SetFillAmount(fill);
}

void ProgressManager::Update() {
    const float dt = platform::Time::deltaTime();
    if (platform::ui::Image* image = progressImage.get()) {
        const float fill = image->fillAmount();
        const float step = fillSpeed * dt;
        // The last step is just the remaining difference, so the fill does not overshoot: from 0.2
        // towards 0.8 with a step of 0.1 it goes to 0.3, and from 0.75 straight to 0.8. The step
        // must not be negative, as clamp needs its low bound below its high one.
        image->SetFillAmount(fill + std::clamp(_currentProgressPercent - fill, -step, step));
    }
    for (Scaling& s : _scaling) {
        ProgressToggle* toggle = s.toggle.get();
        if (!toggle || s.t >= 1.0f) continue;
        // Capping at 1 makes the final frame land exactly on the target scale, however long that
        // frame was.
        s.t = std::min(1.0f, s.t + scaleSpeed * dt);
        toggle->transform().SetLocalScale(s.from + (s.to - s.from) * s.t);
    }
    // Finished scalings and those whose toggle is gone are removed after the loop, so the list
    // does not change while it is walked.
    std::erase_if(_scaling, [](const Scaling& s) { return !s.toggle || s.t >= 1.0f; });
    if (_isTimerBoing) {
        platform::ui::Text* timer = timerTextField.get();
        _boingTimer -= dt;
        // At 2 per second one pass over the curve takes half a second, the amount one
        // PlayBoingTimer call adds. The phase is not reset between pulses, so a new pulse goes on
        // from where the last one stopped.
        _boingPhase += 2.0f * dt;
        // Subtracting the floor keeps the fraction even after a long frame: 2.3 becomes 0.3.
        if (_boingPhase > 1.0f) _boingPhase -= std::floor(_boingPhase);
        if (_boingTimer <= 0.0f) {
            _isTimerBoing = false;
            if (timer) timer->transform().SetLocalScale(_timerScale);
        } else if (timer) {
            timer->transform().SetLocalScale(_timerScale * boingScaleCurve.Evaluate(_boingPhase));
        }
    }
}

void ProgressManager::InitProgressSlider() {
    for (auto& [index, toggle] : _partToggleDict) {
        if (ProgressToggle* t = toggle.get()) gameObject().scene().Destroy(t->gameObject());
    }
    _partToggleDict.clear();
    _scaling.clear();
    platform::Transform* root = partToggleSpawnRoot ? &partToggleSpawnRoot->transform() : &transform();
    for (int i = 0; i < partCount; ++i) {
        platform::GameObject* copy = platform::Templates::Instantiate(partTogglePrefab, root);
        ProgressToggle* toggle = copy ? copy->GetComponent<ProgressToggle>() : nullptr;
        // Stopping at the first failure keeps the indexes running from 0 without gaps, which
        // EndProgress relies on when it takes ToggleCount() - 1 as the last toggle.
        if (!toggle) break;
        toggle->SetOn(false);
        _partToggleDict[i].Reset(toggle);
    }
    ResetAll();
}

// Leaves the segment maximum at 0, which IncreaseProgress treats as already full, so start a part
// with SetProgressPart before adding progress. Toggles are switched off but keep their sprite and
// scale.
void ProgressManager::ResetAll() {
    for (auto& [index, toggle] : _partToggleDict) {
        if (ProgressToggle* t = toggle.get()) t->SetOn(false);
    }
    _levelProgressScore = 0.0f;
    _currentProgressPercent = 0.0f;
    _maxProgressValue = 0.0f;
    _currentProgress = 0.0f;
    // Sets the fill directly; otherwise Update would slide the bar back down to 0 over several
    // frames.
    SetFill(0.0f);
}

ProgressToggle* ProgressManager::Toggle(int index) const {
    const auto it = _partToggleDict.find(index);
    return it == _partToggleDict.end() ? nullptr : it->second.get();
}

void ProgressManager::ShowLook(ProgressToggle& toggle, const std::string& sprite) {
    if (platform::ui::Image* check = toggle.toggleCheckImage.get()) check->SetSprite(sprite);
}

void ProgressManager::ScaleToggle(ProgressToggle& toggle, float factor) {
    // A toggle has at most one scaling, so two targets cannot pull at it. The new one starts from
    // the scale reached so far: a toggle caught at 1.1 on its way to 1.25 shrinks from 1.1 to 1.
    std::erase_if(_scaling, [&](const Scaling& s) { return s.toggle.get() == &toggle; });
    Scaling scaling;
    scaling.toggle.Reset(&toggle);
    scaling.from = toggle.transform().localScale();
    scaling.to = glm::vec3(factor);
    scaling.t = 0.0f;
    _scaling.push_back(scaling);
}

void ProgressManager::SetProgressPart(int partIndex, float maxProgressValue) {
    ProgressToggle* current = Toggle(partIndex);
    // Returns before anything changes, so an unknown index leaves the running segment as it is.
    if (!current) return;
    _currentProgressPercent = 0.0f;
    _maxProgressValue = maxProgressValue;
    if (ProgressToggle* previous = partIndex > 0 ? Toggle(partIndex - 1) : nullptr) {
        previous->SetOn(true);
        ShowLook(*previous, completedPartToggleSprite);
        ScaleToggle(*previous, 1.0f);
    }
    _currentProgress = 0.0f;
    SetFill(0.0f);
    current->SetOn(true);
    ShowLook(*current, currentPartToggleSprite);
    ScaleToggle(*current, highlightScaleRate);
}

// Any surplus stays in the score but is not carried into the next part: with a maximum of 10,
// adding 4 and then 8 gives a percent of 1 and a score of 12, and SetProgressPart then restarts
// the amount at 0.
void ProgressManager::IncreaseProgress(float progress) {
    _currentProgress += progress;
    _currentProgressPercent =
        _maxProgressValue > 0.0f ? std::clamp(_currentProgress / _maxProgressValue, 0.0f, 1.0f) : 1.0f;
    _levelProgressScore += progress;
    OnProgressIncreasedAction.Raise();
    // The percent is read after the increase handlers have run, so a handler that starts a new
    // part there holds back the finish. Each call that leaves the segment full raises the finish
    // event again.
    if (_currentProgressPercent >= 1.0f) OnProgressFinished();
}

void ProgressManager::DecreaseProgress(float progress) {
    _currentProgress -= progress;
    // Only the percent is clamped, not the amount: with a maximum of 10, taking 5 from 3 leaves -2
    // and shows 0, and adding 4 then shows 0.2. Without a maximum the segment counts as empty
    // here, not full.
    _currentProgressPercent =
        _maxProgressValue > 0.0f ? std::clamp(_currentProgress / _maxProgressValue, 0.0f, 1.0f) : 0.0f;
    _levelProgressScore -= progress;
}

void ProgressManager::EndProgress() {
    // Rounding is per coin, so the payout can differ from the score: 250 gives 12.5, rounded to
    // 13, and 20 coins carry 260 in total.
    const int perCoin = static_cast<int>(std::lround(_levelProgressScore / kEndCoinCount));
    if (CoinSpawner* coins = CoinSpawner::Instance()) {
        coins->SpawnCoinsFromScreen(coinSpawnRoot, kEndCoinCount, perCoin);
    }
    // Without toggles the index is -1, which finds nothing.
    if (ProgressToggle* last = Toggle(ToggleCount() - 1)) {
        ShowLook(*last, completedPartToggleSprite);
        ScaleToggle(*last, 1.0f);
    }
}

void ProgressManager::SpawnLabel(platform::ui::RectTransform* parent, const std::string& text, float duration) {
    platform::Transform& under = parent ? parent->transform() : transform();
    auto& rect = platform::ui::CreateElement("FloatingText", under,
                                             platform::ui::ElementLayout::Pinned({0.5f, 1.0f}, {0, -40}, {800, 120}));
    platform::ui::AddText(rect, text, 72, glm::vec4(1.0f), true);
    rect.gameObject().AddComponent<TimedLabel>().secondsLeft = duration;
}

void ProgressManager::SpawnText(const std::string& overrideText, float duration) {
    std::string text = overrideText;
    if (text.empty() && !motivationTexts.empty()) {
        const int index = platform::RandomSource::Default().RangeInt(0, static_cast<int>(motivationTexts.size()));
        text = motivationTexts[static_cast<size_t>(index)];
    }
    if (!text.empty()) SpawnLabel(textSpawnRoot.get(), text, duration);
}

void ProgressManager::SpawnComboText(int value) {
    SpawnLabel(timerComboTextStartParent.get(), "+" + std::to_string(value) + "sec", 1.0f);
}

void ProgressManager::PlayBoingTimer() {
    // Time adds up, so two calls in a row give one second of pulsing.
    _boingTimer += 0.5f;
    _isTimerBoing = true;
}

void ProgressManager::EnableRetryButton(bool status) {
    if (platform::ui::Button* retry = retryButton.get()) retry->gameObject().SetActive(status);
}

}  // namespace Game
