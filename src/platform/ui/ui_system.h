#pragma once
// UiSystem: the screen-space interface of one runtime. Add it after the InputSystem
// (`runtime.AddSystem<UiSystem>()`); game code reaches it as UiSystem::Current().
//
// Every frame, after LateUpdate (OnLateFrame), it arranges the layout groups of the enabled
// canvases and, once anyone has asked for drawList() (the renderer keeps it), fills it:
// canvases in ascending sorting order, each canvas's elements in hierarchy order, back to
// front (canvas.h). A run that never asks (headless) never builds it; the layout is the
// same either way.
//
// Hit tests find the topmost graphic under a screen point that is a raycast target, is
// enabled on an active object, lies inside every scroll view above it, and is not under a
// canvas group that stops blocking raycasts. HitTest lays the elements out as they stand at
// the moment of the call, so it may be used at any time (the input system asks it at the
// start of the frame); it walks the interface (arranging layout groups on the way) only when
// something the last walk read has changed, else it looks through the targets that walk
// found (hit_targets.h). While the connected input system processes its queue, the answer
// for a point is kept for the rest of that run (the input handlers tend to ask for the
// same finger several times) and dropped as soon as the UI revision moves (ui_revision.h),
// the screen size changes or the hit graphic's object is being destroyed. Changes the UI
// components cannot see (a Transform's scale or parent, a layout group's public fields)
// made by an input handler are seen by the next run.
//
// Input: the system installs its hit test into the input system (InputSystem::IsOverUi, so
// the game's touch handling ignores touches over the interface) and follows finger 0 only:
//   down over an interactable button   the button is pressed
//   up over the same button            the button is clicked (OnClick); a cancelled touch or
//                                      a release anywhere else releases it without a click
//   drag inside a scroll view          scrolls it once the finger has moved its threshold;
//                                      the press is released without a click
// Exceptions thrown by click handlers are caught and logged (clickErrorCount()), so they
// never escape the frame loop. Touches of other fingers are ignored.
//
// Screen size: the input system's (the window keeps it) when connected, else the size
// given to SetScreenSize (540 x 960 until set).

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/input/input_system.h"
#include "platform/runtime/system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_targets.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_hit.h"

namespace platform::ui {

class UiSystem final : public System {
public:
    // Connects to `input` when given (by default the current runtime's input system).
    explicit UiSystem(InputSystem* input = InputSystem::Current());
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The system of the current runtime; null when none was added.
    static UiSystem* Current();
    // The current system's screen size, else the current input system's, else 540 x 960.
    static glm::vec2 CurrentScreenSize();

    glm::vec2 screenSize() const;
    // Also sets the connected input system's size. Ignores sizes that are not positive.
    void SetScreenSize(glm::vec2 pixels);

    // Installs the hit test and follows finger 0 of `input` (replacing an earlier connection).
    void ConnectInput(InputSystem& input);
    bool inputConnected() const { return _fingerDown.active(); }

    // Connects to the current input system if it was added after this system.
    void OnFrameBegin() override;
    void OnLateFrame() override;

    // Lays out and records this frame's draw commands (called by OnLateFrame once wanted).
    void BuildDrawList();
    // The commands recorded at the last OnLateFrame. The first call builds them at once and
    // has every later OnLateFrame build them; the reference stays valid while this lives.
    const DrawList& drawList();
    bool buildsDrawList() const { return _drawListWanted; }

    // The topmost raycast-target graphic under `screenPosition`, or null.
    Graphic* HitTest(glm::vec2 screenPosition) const { return HitTestDetailed(screenPosition).graphic; }
    UiHit HitTestDetailed(glm::vec2 screenPosition) const;
    bool IsOverUi(glm::vec2 screenPosition) const { return HitTest(screenPosition) != nullptr; }
    // The button a press at `screenPosition` would press: the hit graphic's own or nearest
    // enclosing button, when it and every canvas group above it are interactable; else null.
    Button* ButtonAt(glm::vec2 screenPosition) const;

    // The button finger 0 holds pressed, or null.
    Button* pressedButton() const { return _pressed.get(); }
    size_t clickErrorCount() const { return _clickErrors; }

    // The enabled canvases, in ascending sorting order (the order they are drawn in).
    const std::vector<Canvas*>& canvases() const { return OrderedCanvases(); }

    // Brings the record of the interface's raycast targets up to date (walking the interface
    // only when the last record no longer stands) and answers how many records were made so
    // far. While the answer stays the same, every hit test (and ButtonAt, while the UI
    // revision also stands) answers as it did before: a reader of the screen may keep what it
    // read until then.
    uint64_t HitTargetsRecord() const;

    // Canvases register themselves while enabled (canvas.h).
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    // A hit test answer kept for the rest of one input run (see the header comment).
    struct RememberedHit {
        bool valid = false;
        uint64_t inputPass = 0;
        uint64_t uiRevision = 0;
        glm::vec2 screenSize{0.0f};
        glm::vec2 screenPosition{0.0f};
        UiHit hit;
        Ref<Graphic> hitGraphic;  // tells whether hit.graphic still exists
    };

    const std::vector<Canvas*>& OrderedCanvases() const;
    UiHit TopmostTarget(glm::vec2 screenPosition) const;
    // The targets of the interface as it stands, walking it (and arranging its layout
    // groups) only when the last record no longer stands.
    const HitTargets& CurrentHitTargets() const;
    void RecordHitTargets(glm::vec2 screenSize, const std::vector<Canvas*>& canvases) const;
    bool Remembers(glm::vec2 screenPosition) const;
    void ArrangeLayouts();
    Button* ButtonFor(const UiHit& hit) const;
    void FingerDown(const Finger& finger);
    void FingerMove(const Finger& finger);
    void FingerUp(const Finger& finger);
    void ReleasePress();
    void DispatchClick(Button& button);

    glm::vec2 _screenSize = InputSystem::kDefaultScreenSize;
    InputSystem* _input = nullptr;
    ScopedSubscription _fingerDown;
    ScopedSubscription _fingerMove;
    ScopedSubscription _fingerUp;

    std::vector<Ref<Canvas>> _canvases;             // in the order they were enabled
    mutable std::vector<Canvas*> _orderedCanvases;  // live ones, by sorting order
    mutable bool _orderedCanvasesKept = false;      // _orderedCanvases stands at _orderedAt
    mutable uint64_t _orderedAt = 0;                 // the UI revision it was sorted at
    mutable uint64_t _hitTargetRecords = 0;         // RecordHitTargets calls so far
    DrawList _drawList;
    bool _drawListWanted = false;
    mutable RememberedHit _rememberedHit;
    mutable HitTargets _hitTargets;           // what the last hit test walk found (hit_targets.h)
    std::vector<DrawCommand> _spareCommands;  // slots the last frames did not need

    Ref<Button> _pressed;
    Ref<ScrollView> _dragScroll;
    glm::vec2 _dragStart{0.0f};
    float _lastDragY = 0.0f;
    bool _dragging = false;
    size_t _clickErrors = 0;
    UiSystem* _previous = nullptr;
};

}  // namespace platform::ui
