#pragma once
// CooldownPopupBase: a popup (type CooldownPopup) showing something with a countdown
// (ICooldownTarget) driven by a chronometer on the game's clock.
//   SetCard(target, chronometer)  shows the target's name and picture; on each change of the
//                      chronometer the counter shows duration - elapsed as "m:ss"; when it
//                      ends the panel scales from its scale to zero over 0.25 s (each axis by
//                      its close curve at t / 0.25, once per frame), then the popup closes
// The popup keeps the chronometer (and the target, not owned) while open; closing it early
// with its close button stops following the chronometer.

#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/curve/float_curve.h"
#include "platform/events/event.h"
#include "popups/cards/popup_offer.h"
#include "popups/framework/popup_base.h"
#include "upgrades/timing/chronometer.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Game {

class CooldownPopupBase : public PopupBase {
public:
    static constexpr float kCloseSeconds = 0.25f;

    CooldownPopupBase();

    platform::Ref<platform::ui::Text> counterTextField;
    platform::Ref<platform::ui::Text> cooldownName;
    platform::Ref<platform::ui::Image> cooldownImage;
    platform::FloatCurve closeCurveX, closeCurveY, closeCurveZ;

    void SetCard(ICooldownTarget* target, std::shared_ptr<Chronometer> chronometer);
    bool IsClosing() const { return _closing; }

    void Update() override;
    void OnPopupClosed() override;

private:
    void ShowRemaining(float elapsed);
    void BeginClose();

    ICooldownTarget* _target = nullptr;
    std::shared_ptr<Chronometer> _chronometer;
    platform::ScopedSubscription _changed;
    platform::ScopedSubscription _ended;
    bool _closing = false;
    float _closeElapsed = 0.0f;
    glm::vec3 _closeFrom{1.0f};
};

class CooldownCard final : public platform::Component {};

}  // namespace Game
