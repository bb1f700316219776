/*
 * Shows short-lived texts, each driven by its own coroutine from zero scale to destruction. Both
 * public calls make the copy through CreateText, count it in _live and start a routine, which
 * lowers the count at its end. The routines wait for the end of a frame and then test their Ref
 * again, because the copy can be destroyed while they are suspended. Their clock is unscaled frame
 * time multiplied by fadeSpeed, and durations are measured on that clock.
 */
#include "presentation/effects/floating_text_manager.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace Game {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

void SetAlpha(platform::GameObject& copy, float alpha) {
    if (auto* label = copy.GetComponent<platform::ui::Text>()) {
        glm::vec4 color = label->color();
        color.a = alpha;
        label->SetColor(color);
    }
}

// Read before a routine changes the alpha, so that fades are relative to the template's own
// opacity; a copy without a label counts as opaque.
float AlphaOf(const platform::GameObject& copy) {
    const auto* label = copy.GetComponent<platform::ui::Text>();
    return label ? label->color().a : 1.0f;
}

// The alpha over the last quarter of a phase: from `full` at 0.75 of it to 0 at its end.
float FadeOutAlpha(float t, float duration, float full) {
    if (t < 0.75f * duration) return full;
    // With duration 1 and full 1, t = 0.9 gives 0.1 / 0.25 = 0.4. The clamp keeps the result at 0
    // when the last frame overshoots the duration.
    return full * Clamp01((duration - t) / (0.25f * duration));
}
}  // namespace

void FloatingTextManager::Awake() {
    // The manager that woke last becomes the instance.
    _instance.Reset(this);
}

void FloatingTextManager::OnDestroy() {
    // The check keeps a newer manager registered when an older one is destroyed after it.
    if (_instance.get() == this) _instance.Reset(nullptr);
}

platform::GameObject& FloatingTextManager::CreateText(const std::string& templateName, const std::string& text,
                                                      platform::Transform& parent) {
    platform::GameObject* copy = platform::Templates::Has(templateName)
                                     ? platform::Templates::Instantiate(templateName, &parent)
                                     : nullptr;
    if (!copy) {
        auto& element = platform::ui::CreateElement(templateName, parent,
                                                    platform::ui::ElementLayout::Pinned({0.5f, 0.5f}, {0, 0}, {400, 120}));
        platform::ui::AddText(element, text, 72.0f, glm::vec4(1.0f), true, platform::ui::TextAlign::Center);
        copy = &element.gameObject();
    }
    // A template copy still carries its authored text here; the fallback label already has the
    // right one.
    if (auto* label = copy->GetComponent<platform::ui::Text>()) label->SetText(text);
    return *copy;
}

void FloatingTextManager::PlayFloatingText(const std::string& text, float duration, glm::vec3 /*startLocalPos*/,
                                           platform::Transform& parent, bool /*scaleFade*/, float fadeSpeed) {
    platform::GameObject& copy = CreateText(textPrefab, text, parent);
    ++_live;
    StartRoutine(FloatingTextRoutine(platform::Ref<platform::GameObject>(&copy), duration, fadeSpeed));
}

void FloatingTextManager::PlayComboText(int /*value*/, const std::string& text, float duration,
                                        platform::Transform& startParent, platform::Transform& targetParent,
                                        float fadeSpeed, std::function<void()> onBounce) {
    platform::GameObject& copy = CreateText(comboTextPrefab, text, startParent);
    if (auto* rect = copy.GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    ++_live;
    StartRoutine(ComboRoutine(platform::Ref<platform::GameObject>(&copy),
                              platform::Ref<platform::GameObject>(&targetParent.gameObject()), duration, fadeSpeed,
                              std::move(onBounce)));
}

// The parameters are taken by value because the coroutine resumes after the caller's arguments are
// gone.
platform::Routine FloatingTextManager::FloatingTextRoutine(platform::Ref<platform::GameObject> copy, float duration,
                                                           float fadeSpeed) {
    // The template's scale has to be read before it is set to zero below, or the end scale would
    // be zero too.
    const glm::vec3 endScale = copy->transform().localScale() * kEndScale;
    const float fullAlpha = AlphaOf(*copy);
    copy->transform().SetLocalScale(glm::vec3(0.0f));
    for (float t = 0.0f; copy;) {
        co_await platform::EndOfFrame{};
        if (!copy) break;
        t += platform::Time::unscaledDeltaTime() * fadeSpeed;
        // Leaving before the division below also covers a duration of 0, which ends on the first
        // frame.
        if (t >= duration) break;
        // The clamp holds the scale at endScale wherever the curve rises above 1.
        copy->transform().SetLocalScale(endScale * Clamp01(textCurve.Evaluate(t / duration)));
        SetAlpha(*copy, FadeOutAlpha(t, duration, fullAlpha));
    }
    // The copy may already be gone, but the count drops either way.
    if (platform::GameObject* object = copy.get()) object->scene().Destroy(*object);
    --_live;
}

// Pop and flight each last `duration`, so duration 1 at speed 5 takes about 0.4 s in all. With a
// duration of 0 both loops are skipped and onBounce is not called.
platform::Routine FloatingTextManager::ComboRoutine(platform::Ref<platform::GameObject> copy,
                                                    platform::Ref<platform::GameObject> target, float duration,
                                                    float fadeSpeed, std::function<void()> onBounce) {
    const glm::vec3 endScale = copy->transform().localScale() * kEndScale;
    const float fullAlpha = AlphaOf(*copy);
    copy->transform().SetLocalScale(glm::vec3(0.0f));
    SetAlpha(*copy, 0.0f);
    // Phase 1: pop and fade in at the start.
    float t = 0.0f;
    while (copy && t < duration) {
        co_await platform::EndOfFrame{};
        if (!copy) break;
        t += platform::Time::unscaledDeltaTime() * fadeSpeed;
        copy->transform().SetLocalScale(endScale * Clamp01(textCurve.Evaluate(t / duration)));
        // The alpha reaches its full value after a quarter of the phase: with duration 1, t = 0.1
        // gives 0.4 of it.
        SetAlpha(*copy, fullAlpha * Clamp01(t / (0.25f * duration)));
    }
    // Phase 2: fly to the target (in the start's frame: the copy keeps its canvas), shrinking.
    auto* rect = copy ? copy->GetComponent<platform::ui::RectTransform>() : nullptr;
    // Without a usable target rect `to` stays at zero, the anchored position PlayComboText gave
    // the copy.
    glm::vec2 from{0.0f}, to{0.0f};
    if (rect) {
        from = rect->anchoredPosition();
        const auto* targetRect = target ? target->GetComponent<platform::ui::RectTransform>() : nullptr;
        const glm::vec2 pixels = rect->screenRect().size();
        const glm::vec2 units = rect->sizeDelta();
        if (targetRect && units.x > 0.0f && pixels.x > 0.0f) {
            // Screen distances are turned into the copy's anchored units by its own width: 800
            // pixels for 400 units is 2 pixels per unit, so a target 300 pixels to the right is
            // 150 units away.
            const float pixelsPerUnit = pixels.x / units.x;
            to = from + (targetRect->screenRect().center() - rect->screenRect().center()) / pixelsPerUnit;
        }
    }
    // Taken after the pop, so the shrinking starts from the size the copy has now.
    const glm::vec3 startScale = copy ? copy->transform().localScale() : glm::vec3(0.0f);
    bool bounced = false;
    t = 0.0f;
    while (copy && t < duration) {
        co_await platform::EndOfFrame{};
        if (!copy) break;
        t += platform::Time::unscaledDeltaTime() * fadeSpeed;
        const float share = t / duration;
        if (rect) rect->SetAnchoredPosition(glm::mix(from, to, Clamp01(returnBackCurve.Evaluate(share))));
        copy->transform().SetLocalScale(glm::mix(startScale, glm::vec3(0.0f), Clamp01(share)));
        SetAlpha(*copy, FadeOutAlpha(t, duration, fullAlpha));
        // Testing for "at or past" rather than equality lets a long frame jump over the 85 % mark
        // and still fire, and the flag keeps it to one call. A copy destroyed before the mark
        // never fires it.
        if (!bounced && t >= 0.85f * duration) {
            bounced = true;
            if (onBounce) onBounce();
        }
    }
    if (platform::GameObject* object = copy.get()) object->scene().Destroy(*object);
    --_live;
}

}  // namespace Game
