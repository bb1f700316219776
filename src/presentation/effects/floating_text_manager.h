#pragma once
// FloatingTextManager: money texts that pop on the interface. One per scene (Instance).
//
// PlayFloatingText: a copy of the text template pops under `parent` (scale from zero along
// textCurve up to 1.2 x the template's), fades out over the last quarter and is gone after
// `duration`. PlayComboText: a copy pops at `startParent` the same way (fading in over the
// first quarter), then flies to `targetParent` along returnBackCurve while shrinking away,
// fades over the last quarter, calls `onBounce` once at 85 % of the flight (the money
// label's bounce) and is gone. Time runs at `fadeSpeed` x the unscaled frame time, so a text
// of duration 1 at speed 5 lives 0.2 s. The start position and scaleFade of the floating
// text are not used.
//
// The templates are platform::Templates names; each builds an interface element with a Text
// on its root. Without such a template a plain bold white label stands in.

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/curve/float_curve.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

class FloatingTextManager : public platform::Component {
public:
    static constexpr float kEndScale = 1.2f;

    std::string textPrefab = "FloatingText";
    std::string comboTextPrefab = "ComboText";
    // Over 0..1 of a phase: a pop that overshoots a little, and an eased flight.
    platform::FloatCurve textCurve{{{0.0f, 0.0f}, {0.35f, 1.1f}, {0.6f, 1.0f}, {1.0f, 1.0f}}};
    platform::FloatCurve returnBackCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};

    static FloatingTextManager* Instance() { return _instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    void PlayFloatingText(const std::string& text, float duration, glm::vec3 startLocalPos, platform::Transform& parent,
                          bool scaleFade = true, float fadeSpeed = 5.0f);
    void PlayComboText(int value, const std::string& text, float duration, platform::Transform& startParent,
                       platform::Transform& targetParent, float fadeSpeed = 5.0f, std::function<void()> onBounce = {});

    // Texts on the screen now.
    int liveTexts() const { return _live; }

private:
    platform::GameObject& CreateText(const std::string& templateName, const std::string& text,
                                     platform::Transform& parent);
    platform::Routine FloatingTextRoutine(platform::Ref<platform::GameObject> copy, float duration, float fadeSpeed);
    platform::Routine ComboRoutine(platform::Ref<platform::GameObject> copy, platform::Ref<platform::GameObject> target,
                                   float duration, float fadeSpeed, std::function<void()> onBounce);

    static inline platform::Ref<FloatingTextManager> _instance;
    int _live = 0;
};

}  // namespace Game
