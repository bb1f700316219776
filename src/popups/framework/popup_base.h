#pragma once
// PopupBase: the component on a popup's root. Popups are made from templates by the popup
// manager (popup_manager.h), which builds each instance once (BuildPopup) and opens it
// (OnPopupOpened); the popup closes through its close button or its own logic (OnPopupClosed).
//
// Opening animation, by openingType, run once per rendered frame on the frame's unscaled time
// (a popup opens while game time is stopped):
//   Scale                   the background fades in and the panel (midGroundImage) scales in;
//                           IsLoading clears when the scale-in ends
//   SyncedPositionAndScale  fade, position and scale together; ends with the scale-in
//   Position                fade and position; ends with the position animation
// Fade: the background alpha goes 0 -> its authored alpha over fillBackgroundImageAlphaDuration
// (clamped, snapped at the end). Scale-in: each axis from 0 to the panel's scale at the start
// by its scale curve at t / openingDuration (unclamped), snapped at the end. Position: the
// panel's start position times each axis' offset curve at t / openingDuration (no final snap).
//
// Closing (OnPopupClosed): a persistent popup is hidden and kept for reuse; any other is
// destroyed at the end of the frame. Then the manager serves its queue and OnClosed is raised.
// Every popup logs itself in the popup journal once it has been visible for a frame.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ref.h"
#include "platform/curve/float_curve.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "popups/framework/popup_type.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace Game {

class PopupManager;

class PopupBase : public platform::Component {
public:
    static constexpr const char* PopupLayerKey = "PopupItem";

    PopupBase();

    // Authored fields.
    bool isPersistent = false;
    float openingDuration = 1.0f;
    float fillBackgroundImageAlphaDuration = 1.0f;
    bool hasCloseButton = true;
    PopupType popupType = PopupType::Offer;
    OpeningType openingType = OpeningType::Scale;
    float closeButtonDuration = 0.0f;
    platform::Ref<platform::ui::Button> closeButton;
    platform::Ref<platform::ui::Image> backgroundImage;
    platform::Ref<platform::GameObject> midGroundImage;
    platform::FloatCurve scaleCurveX, scaleCurveY, scaleCurveZ;
    platform::FloatCurve offsetCurveX, offsetCurveY, offsetCurveZ;

    bool IsLoading() const { return _isLoading; }
    bool IsBuilt() const { return _isBuilt; }
    bool IsOpen() const { return _isOpen; }

    platform::Event<> OnBuilt;
    platform::Event<> OnOpened;
    platform::Event<> OnClosed;
    // Runs `call` once, at the next close (a persistent popup closes many times).
    void OnClosedOnce(std::function<void()> call);

    // Once, by the manager: wires the close button, sets the buttons, raises OnBuilt.
    void BuildPopup();
    // Starts the opening (ignored while an opening runs) and raises OnOpened at once.
    void OnPopupOpened();
    virtual void OnCloseButtonClicked();
    virtual void OnPopupClosed();

    // The name this popup is logged under in the run report's offers_shown (its type's name
    // unless an opener gives it another, e.g. the generic offer's kind).
    const std::string& ReportName() const { return _reportName; }
    void SetReportName(std::string name) { _reportName = std::move(name); }
    // Logs one accepted offer for this popup (once per opening).
    void MarkAccepted();

    void SetManager(PopupManager* manager);

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    virtual void SetButtons();
    virtual void OnPopupLoadingEnd();

private:
    void StartOpening();
    void StepOpening(float dt);

    bool _isLoading = false;
    bool _isBuilt = false;
    bool _isOpen = false;
    bool _loggedShown = false;
    bool _accepted = false;
    std::string _reportName;
    platform::ScopedSubscription _closeClick;
    platform::Ref<PopupManager> _manager;
    // The running opening.
    float _openElapsed = 0.0f;
    float _fadeElapsed = 0.0f;
    bool _fading = false;
    bool _scaling = false;
    bool _moving = false;
    float _targetAlpha = 0.0f;
    glm::vec3 _targetScale{1.0f};
    glm::vec3 _startPosition{0.0f};
    bool _hasBasePose = false;
    float _closeButtonDelay = 0.0f;
};

}  // namespace Game
