/*
 * Runs a popup's life from build through opening to close. BuildPopup wires the button once;
 * OnPopupOpened resets the state of that opening and StartOpening sets up the fade, scale and
 * move, which LateUpdate advances through StepOpening until OnPopupLoadingEnd clears _isLoading.
 * The fade has its own clock and does not hold up the end of loading. OnPopupClosed then hides or
 * destroys the object, tells the manager and raises OnClosed.
 */
#include "popups/framework/popup_base.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "popups/framework/popup_journal.h"
#include "popups/framework/popup_manager.h"

namespace Game {

namespace {

// The default scale curves grow the panel evenly from nothing to its authored size.
platform::FloatCurve LineCurve() {
    platform::FloatCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}

// The default offset curves multiply the start position by one throughout, so the panel stays in
// place unless other curves are authored.
platform::FloatCurve ConstantOne() {
    platform::FloatCurve curve;
    curve.AddKey(0.0f, 1.0f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}

// Not clamped, so 1.5 seconds of a 1 second duration gives 1.5. A duration of zero or less counts
// as complete, which avoids the division.
float Fraction(float elapsed, float duration) { return duration > 0.0f ? elapsed / duration : 1.0f; }

}  // namespace

PopupBase::PopupBase()
    : scaleCurveX(LineCurve()),
      scaleCurveY(LineCurve()),
      scaleCurveZ(LineCurve()),
      offsetCurveX(ConstantOne()),
      offsetCurveY(ConstantOne()),
      offsetCurveZ(ConstantOne()) {}

void PopupBase::OnClosedOnce(std::function<void()> call) {
    if (!call) return;
    // The id is known only after Subscribe returns, yet the callback needs it, so both share it
    // through a pointer.
    auto id = std::make_shared<platform::SubscriptionId>(0);
    *id = OnClosed.Subscribe([this, id, call = std::move(call)] {
        // Unsubscribed before the call, so a call that leads to another close does not run twice.
        OnClosed.Unsubscribe(*id);
        call();
    });
}

void PopupBase::SetManager(PopupManager* manager) { _manager.Reset(manager); }

void PopupBase::BuildPopup() {
    RegisterEvents();
    SetButtons();
    OnBuilt.Raise();
    // Set after the event, so handlers of OnBuilt still see IsBuilt() as false.
    _isBuilt = true;
}

void PopupBase::RegisterEvents() {
    if (platform::ui::Button* button = closeButton.get()) {
        _closeClick = button->OnClick.SubscribeScoped([this] { OnCloseButtonClicked(); });
    }
}

void PopupBase::UnregisterEvents() { _closeClick.Reset(); }

// A closeButtonDuration of 3 hides the button and lets Update show it after 3 unscaled seconds.
// BuildPopup runs this and OnPopupOpened does not, so reopening a persistent popup does not
// restart the delay.
void PopupBase::SetButtons() {
    platform::ui::Button* button = closeButton.get();
    if (!button) return;
    button->gameObject().SetActive(hasCloseButton && closeButtonDuration <= 0.0f);
    _closeButtonDelay = hasCloseButton && closeButtonDuration > 0.0f ? closeButtonDuration : 0.0f;
}

void PopupBase::OnPopupOpened() {
    if (_isLoading) return;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    _isOpen = true;
    _loggedShown = false;
    _accepted = false;
    // Must be set before StartOpening, which ends the loading at once when there is no panel to
    // animate; set afterwards, it would stay true and block later openings.
    _isLoading = true;
    StartOpening();
    OnOpened.Raise();
}

void PopupBase::StartOpening() {
    platform::ui::Image* background = backgroundImage.get();
    platform::GameObject* panel = midGroundImage.get();
    if (!_hasBasePose) {
        // The authored pose is the end of every opening; taken once, so a reopened persistent
        // popup animates to the same pose.
        _targetAlpha = background ? background->color().a : 0.0f;
        if (panel) {
            _targetScale = panel->transform().localScale();
            // A panel with a RectTransform is placed by its anchored position, any other by its
            // local position; StepOpening makes the same choice when it writes the position back.
            auto* rect = panel->GetComponent<platform::ui::RectTransform>();
            _startPosition = rect ? glm::vec3(rect->anchoredPosition(), 0.0f) : panel->transform().localPosition();
        }
        _hasBasePose = true;
    }
    _openElapsed = 0.0f;
    _fadeElapsed = 0.0f;
    _fading = background != nullptr;
    if (background) background->SetAlpha(0.0f);
    _scaling = panel && openingType != OpeningType::Position;
    _moving = panel && openingType != OpeningType::Scale;
    // Collapsed right away so the panel is not drawn at full size before the first step.
    if (_scaling) panel->transform().SetLocalScale(glm::vec3(0.0f));
    if (!_scaling && !_moving) OnPopupLoadingEnd();
}

void PopupBase::Update() {
    if (_closeButtonDelay > 0.0f) {
        _closeButtonDelay -= platform::Time::unscaledDeltaTime();
        if (_closeButtonDelay <= 0.0f) {
            _closeButtonDelay = 0.0f;
            if (platform::ui::Button* button = closeButton.get()) button->gameObject().SetActive(true);
        }
    }
}

void PopupBase::LateUpdate() {
    if (_isOpen && !_loggedShown && gameObject().activeInHierarchy()) {
        _loggedShown = true;
        PopupJournal::Process().Shown(_reportName.empty() ? std::string(PopupTypeName(popupType)) : _reportName);
    }
    if (_fading || _scaling || _moving) StepOpening(platform::Time::unscaledDeltaTime());
}

void PopupBase::StepOpening(float dt) {
    if (_fading) {
        _fadeElapsed += dt;
        platform::ui::Image* background = backgroundImage.get();
        // An authored alpha of 0.6 over 2 seconds stands at 0.15 after half a second.
        const float t = std::clamp(Fraction(_fadeElapsed, fillBackgroundImageAlphaDuration), 0.0f, 1.0f);
        if (background) background->SetAlpha(_targetAlpha * t);
        if (t >= 1.0f || !background) {
            if (background) background->SetAlpha(_targetAlpha);
            _fading = false;
        }
    }
    if (!_scaling && !_moving) return;
    _openElapsed += dt;
    const float t = Fraction(_openElapsed, openingDuration);
    const bool done = _openElapsed >= openingDuration;
    platform::GameObject* panel = midGroundImage.get();
    // If the panel is gone in mid-opening, loading still ends, or the popup would go on ignoring
    // OnPopupOpened.
    if (!panel) {
        _scaling = _moving = false;
        OnPopupLoadingEnd();
        return;
    }
    if (_scaling) {
        // The curve values are not clamped, so a curve that passes 1 makes the panel overshoot;
        // the last step sets the exact authored scale.
        const glm::vec3 scale = done ? _targetScale
                                     : glm::vec3(_targetScale.x * scaleCurveX.Evaluate(t),
                                                 _targetScale.y * scaleCurveY.Evaluate(t),
                                                 _targetScale.z * scaleCurveZ.Evaluate(t));
        panel->transform().SetLocalScale(scale);
    }
    if (_moving) {
        const glm::vec3 position(_startPosition.x * offsetCurveX.Evaluate(t), _startPosition.y * offsetCurveY.Evaluate(t),
                                 _startPosition.z * offsetCurveZ.Evaluate(t));
        if (auto* rect = panel->GetComponent<platform::ui::RectTransform>()) {
            rect->SetAnchoredPosition(glm::vec2(position));
        } else {
            panel->transform().SetLocalPosition(position);
        }
    }
    if (!done) return;
    // The opening ends with the scale-in, or with the position animation when it only moves.
    const bool endsNow = _scaling || openingType == OpeningType::Position;
    // Cleared only after endsNow has been worked out from _scaling, and before the hook runs, so
    // the hook sees the animation as over.
    _scaling = false;
    _moving = false;
    if (endsNow) OnPopupLoadingEnd();
}

// An override should call this version, since a popup left loading refuses to open again until it
// is closed or disabled.
void PopupBase::OnPopupLoadingEnd() { _isLoading = false; }

void PopupBase::OnDisable() {
    // A hidden popup's opening stops where it is; the next opening starts from the authored pose.
    if (_fading || _scaling || _moving) {
        _fading = _scaling = _moving = false;
        if (platform::GameObject* panel = midGroundImage.get()) panel->transform().SetLocalScale(_targetScale);
        if (platform::ui::Image* background = backgroundImage.get()) background->SetAlpha(_targetAlpha);
        // Cleared directly, so overrides of OnPopupLoadingEnd do not run for an opening that was
        // cut short.
        _isLoading = false;
    }
}

void PopupBase::OnCloseButtonClicked() { OnPopupClosed(); }

// The flag is reset by OnPopupOpened, so repeated calls count once per opening.
void PopupBase::MarkAccepted() {
    if (_accepted) return;
    _accepted = true;
    PopupJournal::Process().Accepted();
}

void PopupBase::OnPopupClosed() {
    if (!_isOpen) return;
    // Cleared first, so a second close, from another click or from a handler below, returns at
    // once.
    _isOpen = false;
    _isLoading = false;
    if (isPersistent) {
        // The close button stays subscribed here, because a persistent popup is not built again
        // before its next opening.
        gameObject().SetActive(false);
    } else {
        UnregisterEvents();
        // Destruction waits for the end of the frame, so the manager call and OnClosed below still
        // run on a live object.
        platform::Destroy(gameObject());
    }
    if (PopupManager* manager = _manager.get()) manager->OnPopupClosedByItself(*this);
    OnClosed.Raise();
}

}  // namespace Game
