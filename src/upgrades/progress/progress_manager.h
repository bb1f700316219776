#pragma once
// ProgressManager: a segmented progress bar with segment toggles, a timer label, floating
// cheers and a final coin payout (driven through IProgress / IPartialProgress).
//
//   fill            each frame the bar's fill moves towards CurrentProgressPercent by at most
//                   fillSpeed per second
//   segments        InitProgressSlider makes partCount toggles (partTogglePrefab, a template
//                   with a ProgressToggle) under partToggleSpawnRoot, all off; SetProgressPart(i,
//                   max) starts segment i of size max: the previous toggle shows the completed
//                   look at scale 1, toggle i the current look enlarged by highlightScaleRate
//                   (toggles scale at scaleSpeed per second, ending exactly on the target)
//   progress        IncreaseProgress(p) adds p to the segment and to LevelProgressScore, raises
//                   OnProgressIncreasedAction and, when the segment is full,
//                   OnProgressFinishedAction; DecreaseProgress(p) takes p away, raising nothing
//   EndProgress     the last toggle shows the completed look; 20 coins fly from coinSpawnRoot,
//                   each carrying round(LevelProgressScore / 20): the payout is paid once, by
//                   the coins as they arrive
//   texts           SpawnText(text, duration) shows a floating cheer (a random motivation text
//                   when `text` is empty) under textSpawnRoot for `duration` seconds;
//                   SpawnComboText(v) shows "+v sec" by the timer
//   timer pulse     PlayBoingTimer adds 0.5 s of pulse: the timer label is scaled by
//                   boingScaleCurve at a phase running 2 per second (wrapping at 1)
// It is the scene's Instance while it lives. Nothing in the main game drives a progress bar.

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/curve/float_curve.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"

namespace platform::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Game {

// One segment toggle of the bar.
class ProgressToggle : public platform::Component {
public:
    platform::Ref<platform::ui::Image> toggleCheckImage;
    bool isOn = false;
    void SetOn(bool on) { isOn = on; }
};

class ProgressManager : public platform::Component {
public:
    static constexpr int kEndCoinCount = 20;

    platform::Ref<platform::ui::Image> progressImage;
    float fillSpeed = 1.0f;
    glm::vec2 coinSpawnRoot{0.0f};  // screen pixels of the final burst
    platform::Ref<platform::ui::RectTransform> textSpawnRoot;
    std::vector<std::string> motivationTexts;
    std::string partTogglePrefab;
    int partCount = 1;
    platform::Ref<platform::ui::RectTransform> partToggleSpawnRoot;
    float highlightScaleRate = 1.25f;
    float scaleSpeed = 1.0f;
    std::string completedPartToggleSprite;
    std::string currentPartToggleSprite;
    platform::Ref<platform::ui::Text> timerTextField;
    platform::Ref<platform::ui::RectTransform> timerComboTextStartParent;
    platform::FloatCurve boingScaleCurve;
    platform::Ref<platform::ui::Button> retryButton;

    static ProgressManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitProgressSlider();
    void ResetAll();
    void SetProgressPart(int partIndex, float maxProgressValue);
    void IncreaseProgress(float progress);
    void DecreaseProgress(float progress);
    void OnProgressFinished() { OnProgressFinishedAction.Raise(); }
    void EndProgress();
    void SpawnText(const std::string& overrideText = "", float duration = 5.0f);
    void SpawnComboText(int value);
    void PlayBoingTimer();
    void EnableRetryButton(bool status);

    float CurrentProgressPercent() const { return _currentProgressPercent; }
    float MaxProgressValue() const { return _maxProgressValue; }
    float LevelProgressScore() const { return _levelProgressScore; }
    ProgressToggle* Toggle(int index) const;
    int ToggleCount() const { return static_cast<int>(_partToggleDict.size()); }

    platform::Event<> OnProgressIncreasedAction;
    platform::Event<> OnProgressFinishedAction;

private:
    struct Scaling {
        platform::Ref<ProgressToggle> toggle;
        glm::vec3 from{1.0f};
        glm::vec3 to{1.0f};
        float t = 1.0f;
    };
    void ScaleToggle(ProgressToggle& toggle, float factor);
    void ShowLook(ProgressToggle& toggle, const std::string& sprite);
    void SpawnLabel(platform::ui::RectTransform* parent, const std::string& text, float duration);
    void SetFill(float fill);

    std::map<int, platform::Ref<ProgressToggle>> _partToggleDict;
    std::vector<Scaling> _scaling;
    float _currentProgressPercent = 0.0f;
    float _maxProgressValue = 0.0f;
    float _levelProgressScore = 0.0f;
    float _currentProgress = 0.0f;
    float _boingTimer = 0.0f;
    float _boingPhase = 0.0f;
    glm::vec3 _timerScale{1.0f};
    bool _isTimerBoing = false;
};

}  // namespace Game
