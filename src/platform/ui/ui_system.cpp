/*
 * Walks the canvases in sorting order, handing frame, alpha, clip and switches down each tree, and
 * uses the same walk to fill the draw list and to record hit targets. Finger events query that
 * record to press buttons, drag scroll views and dispatch clicks. Two caches sit in front of the
 * walk, the recorded targets and the last answer within an input pass, and both are checked
 * against the UI revision. Layout groups are arranged as a side effect of walking, so skipping a
 * walk is only right while the record stands.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_revision.h"
#include "platform/ui/vertical_layout_group.h"

namespace platform::ui {

namespace {

UiSystem* g_current = nullptr;
constexpr size_t kReservedDrawCommands = 256;

// What an element inherits from the elements above it.
struct ElementState {
    LayoutFrame frame;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    // Meaningful only while clipped is set.
    ScreenRect clip;
    glm::vec4 tint{1.0f};  // state tints of the buttons above (and on) the element
};

// Whether a child of a walked element is walked too: active, not being destroyed and not a
// canvas of its own (canvases are roots).
bool IsWalkedChild(GameObject& child) {
    return child.activeSelf() && !child.destroyPending() && !child.GetComponent<Canvas>();
}

void ArrangeLayoutOf(GameObject& object) {
    if (auto* layout = object.GetComponent<VerticalLayoutGroup>(); layout && layout->enabled())
        layout->Arrange();
}

// Visits `object` and its active descendants in hierarchy order with the state each one
// is drawn in, arranging layout groups on the way (before their children are laid out).
// Children that are canvases of their own are skipped (they are roots). Button state tints
// are only worked out `forDrawing`.
template <bool forDrawing, class Visit>
void WalkElement(GameObject& object, const ElementState& inherited, bool isRoot, Visit& visit) {
    // A copy, so what this element changes reaches its descendants but not its siblings.
    ElementState state = inherited;
    ArrangeLayoutOf(object);
    // A canvas root already has its frame from RootFrame, so a RectTransform on the same object is
    // ignored.
    if (!isRoot) {
        // Read even when disabled, unlike the group, button and scroll view below.
        if (auto* rect = object.GetComponent<RectTransform>())
            state.frame = rect->ComputeFrame(inherited.frame);
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    if constexpr (forDrawing) {
        if (auto* button = object.GetComponent<Button>(); button && button->enabled()) {
            // The object's own canvas group is already included in state.interactable. Tints of
            // nested buttons multiply: 0.5 inside 0.8 gives 0.4.
            state.tint *= button->StateTint(state.interactable);
        }
    }
    // Visited before the clip is narrowed, so a scroll view's own graphic is cut only by the
    // viewports above it.
    visit(object, state);
    if (auto* scroll = object.GetComponent<ScrollView>(); scroll && scroll->enabled()) {
        // Nested viewports narrow each other: an outer one spanning y 0 to 500 and an inner one
        // spanning 300 to 800 leave 300 to 500.
        state.clip = state.clipped ? state.clip.Intersect(state.frame.rect) : state.frame.rect;
        state.clipped = true;
    }
    // The child list is iterated in place, so nothing called during the walk may add or remove
    // children here.
    for (Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        if (IsWalkedChild(childObject)) WalkElement<forDrawing>(childObject, state, false, visit);
    }
}

template <bool forDrawing, class Visit>
void WalkCanvas(Canvas& canvas, glm::vec2 screenSize, Visit& visit) {
    ElementState root;
    root.frame = canvas.RootFrame(screenSize);
    WalkElement<forDrawing>(canvas.gameObject(), root, true, visit);
}

}  // namespace

UiSystem::UiSystem(InputSystem* input) : _previous(g_current) {
    g_current = this;
    _drawList.commands.reserve(kReservedDrawCommands);
    _spareCommands.reserve(kReservedDrawCommands);
    if (input) ConnectInput(*input);
    // Picks up the canvases that were already enabled when this system is created.
    if (Scene* scene = Scene::Current()) {
        for (Canvas* canvas : scene->FindAll<Canvas>()) {
            if (canvas->isActiveAndEnabled()) Register(*canvas);
        }
    }
}

UiSystem::~UiSystem() {
    // The hit test callback captures this object and must not outlive it.
    if (inputConnected()) _input->SetUiHitTest({});
    // A system that is no longer the current one leaves the pointer alone.
    if (g_current == this) g_current = _previous;
}

UiSystem* UiSystem::Current() {
    return g_current;
}

glm::vec2 UiSystem::CurrentScreenSize() {
    if (const UiSystem* ui = Current()) return ui->screenSize();
    if (const InputSystem* input = InputSystem::Current()) return input->screenSize();
    return InputSystem::kDefaultScreenSize;
}

glm::vec2 UiSystem::screenSize() const {
    return inputConnected() ? _input->screenSize() : _screenSize;
}

void UiSystem::SetScreenSize(glm::vec2 pixels) {
    // The negated form also rejects NaN, for which every comparison is false.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
        log::Warning("UiSystem: ignored a screen size that is not positive in both directions");
        return;
    }
    // Kept even while input is connected, as the size to fall back on when it is not.
    _screenSize = pixels;
    if (inputConnected()) _input->SetScreenSize(pixels);
}

void UiSystem::ConnectInput(InputSystem& input) {
    if (inputConnected() && _input != &input) _input->SetUiHitTest({});
    _input = &input;
    _fingerDown = input.OnFingerDown.SubscribeScoped([this](const Finger& f) { FingerDown(f); });
    _fingerMove = input.OnFingerMove.SubscribeScoped([this](const Finger& f) { FingerMove(f); });
    _fingerUp = input.OnFingerUp.SubscribeScoped([this](const Finger& f) { FingerUp(f); });
    input.SetUiHitTest([this](glm::vec2 position) { return IsOverUi(position); });
}

// Connects to an input system that appeared after this object was constructed.
void UiSystem::OnFrameBegin() {
    if (!inputConnected()) {
        if (InputSystem* input = InputSystem::Current()) ConnectInput(*input);
    }
}

void UiSystem::Register(Canvas& canvas) {
    // Cleared before the duplicate check, so registering a known canvas again also rebuilds the
    // order.
    _orderedCanvasesKept = false;
    for (const auto& known : _canvases) {
        if (known.get() == &canvas) return;
    }
    _canvases.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    _orderedCanvasesKept = false;
    std::erase_if(_canvases, [&](const Ref<Canvas>& known) { return !known || known.get() == &canvas; });
}

// The order of the tests matters: a moved revision can mean a destroyed canvas, so the raw
// pointers are only followed once the revision is known to be unchanged. The returned vector is
// rebuilt in place, so code iterating over it must not cause another rebuild.
const std::vector<Canvas*>& UiSystem::OrderedCanvases() const {
    // A canvas is switched on or off, destroyed or reordered only with a move of the UI
    // revision; one marked for destruction leaves the list at once.
    if (_orderedCanvasesKept && _orderedAt == UiRevision() &&
        std::none_of(_orderedCanvases.begin(), _orderedCanvases.end(),
                     [](const Canvas* canvas) { return canvas->gameObject().destroyPending(); })) {
        return _orderedCanvases;
    }
    _orderedCanvasesKept = true;
    _orderedAt = UiRevision();
    _orderedCanvases.clear();
    for (const auto& ref : _canvases) {
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->isActiveAndEnabled() || canvas->gameObject().destroyPending()) continue;
        // Insertion keeps equal sorting orders in registration order.
        auto at = std::upper_bound(
            _orderedCanvases.begin(), _orderedCanvases.end(), canvas,
            [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
        // With sorting orders 0 and 1 in the list, another 0 goes in just before the 1.
        _orderedCanvases.insert(at, canvas);
    }
    return _orderedCanvases;
}

void UiSystem::BuildDrawList() {
    // Slots are overwritten in place and unused ones parked, so steady frames reuse the
    // commands' string storage.
    std::vector<DrawCommand>& commands = _drawList.commands;
    // Counts the finished commands and is also the index of the slot being written.
    size_t used = 0;
    auto draw = [&](GameObject& object, const ElementState& state) {
        const Graphic* graphic = object.GetComponent<Graphic>();
        if (!graphic || !graphic->enabled()) return;
        glm::vec4 tint = state.tint;
        tint.a *= state.alpha;
        // Graphic, group and button alphas all multiply, so a zero in one of them hides the
        // graphic: 0.8 under a group of 0.5 draws at 0.4, under a group of 0 not at all.
        if (graphic->color().a * tint.a <= 0.0f) return;
        if (state.clipped) {
            // Content scrolled out of view costs no command. An element that only touches the
            // viewport's edge has a zero-sized overlap and is skipped too.
            const ScreenRect visible = state.clip.Intersect(state.frame.rect);
            if (visible.size().x <= 0.0f || visible.size().y <= 0.0f) return;
        }
        if (used == commands.size()) {
            if (_spareCommands.empty()) {
                commands.emplace_back();
            } else {
                commands.push_back(std::move(_spareCommands.back()));
                _spareCommands.pop_back();
            }
        }
        DrawCommand& command = commands[used];
        // On false the count stays put, so the next graphic overwrites this slot, or the trimming
        // at the end parks it.
        if (!graphic->WriteDrawCommand(state.frame, tint, command)) return;
        // Has to follow WriteDrawCommand, which resets the clipped flag.
        if (state.clipped) {
            command.clipped = true;
            command.clipMin = state.clip.min;
            command.clipMax = state.clip.max;
        }
        ++used;
    };
    const glm::vec2 screen = screenSize();
    for (Canvas* canvas : OrderedCanvases()) WalkCanvas<true>(*canvas, screen, draw);
    // After 10 commands last frame and 7 now, the last 3 are parked and the first 7 keep their
    // order.
    while (commands.size() > used) {
        _spareCommands.push_back(std::move(commands.back()));
        commands.pop_back();
    }
}

void UiSystem::OnLateFrame() {
    // Layout groups get arranged on either path, since both end in a walk or in a record that
    // still stands.
    if (_drawListWanted) {
        BuildDrawList();
    } else {
        ArrangeLayouts();
    }
}

const DrawList& UiSystem::drawList() {
    if (!_drawListWanted) {
        // The first request builds the list at once and turns on building in every later
        // OnLateFrame. Later calls return the list as that left it, without changes made since.
        _drawListWanted = true;
        BuildDrawList();
    }
    return _drawList;
}

void UiSystem::ArrangeLayouts() {
    // A standing record means every layout group it walked is arranged already; otherwise
    // recording walks (and so arranges) them all.
    (void)CurrentHitTargets();
}

// An answer is reused only within the input pass that produced it, and only for exactly the same
// point and screen size.
bool UiSystem::Remembers(glm::vec2 screenPosition) const {
    const RememberedHit& kept = _rememberedHit;
    if (!kept.valid || !inputConnected() || !_input->processingInput()) return false;
    if (kept.inputPass != _input->inputPass() || kept.uiRevision != UiRevision()) return false;
    if (kept.screenPosition != screenPosition || kept.screenSize != screenSize()) return false;
    // A remembered miss names no graphic, so nothing more can have gone stale.
    if (!kept.hit) return true;
    // Liveness is checked through the Ref, because the raw pointer inside the hit cannot tell.
    const Graphic* graphic = kept.hitGraphic.get();
    return graphic && !graphic->gameObject().destroyPending();
}

UiHit UiSystem::HitTestDetailed(glm::vec2 screenPosition) const {
    if (Remembers(screenPosition)) return _rememberedHit.hit;
    const UiHit hit = TopmostTarget(screenPosition);
    if (inputConnected() && _input->processingInput()) {
        // Read after the walk: arranging layout groups may have moved the revision.
        _rememberedHit = RememberedHit{.valid = true,
                                       .inputPass = _input->inputPass(),
                                       .uiRevision = UiRevision(),
                                       .screenSize = screenSize(),
                                       .screenPosition = screenPosition,
                                       .hit = hit,
                                       .hitGraphic = Ref<Graphic>(hit.graphic)};
    } else {
        _rememberedHit.valid = false;
    }
    return hit;
}

const HitTargets& UiSystem::CurrentHitTargets() const {
    const glm::vec2 screen = screenSize();
    const std::vector<Canvas*>& canvases = OrderedCanvases();
    if (!_hitTargets.Stands(UiRevision(), screen, canvases)) RecordHitTargets(screen, canvases);
    return _hitTargets;
}

UiHit UiSystem::TopmostTarget(glm::vec2 screenPosition) const {
    return CurrentHitTargets().Find(screenPosition);
}

// Two equal results mean that no walk was recorded in between, so a caller can keep what it
// derived from the targets.
uint64_t UiSystem::HitTargetsRecord() const {
    (void)CurrentHitTargets();
    return _hitTargetRecords;
}

void UiSystem::RecordHitTargets(glm::vec2 screen, const std::vector<Canvas*>& canvases) const {
    ++_hitTargetRecords;
    _hitTargets.Begin(UiRevision(), screen, canvases);
    auto record = [&](GameObject& object, const ElementState& state) {
        const auto* layout = object.GetComponent<VerticalLayoutGroup>();
        // Comes before the filter below, because a change among the children of an element without
        // a graphic must void the record too.
        _hitTargets.AddElement(object, layout && layout->enabled() ? layout : nullptr);
        Graphic* graphic = object.GetComponent<Graphic>();
        if (!graphic || !graphic->enabled() || !graphic->raycastTarget() || !state.blocksRaycasts) return;
        // Targets under a non-interactable group are recorded as well: they still block what lies
        // behind them, and the flag only keeps buttons from reacting.
        _hitTargets.AddTarget(*graphic, state.frame.rect, state.clipped ? &state.clip : nullptr,
                              state.interactable);
    };
    for (Canvas* canvas : canvases) WalkCanvas<false>(*canvas, screen, record);
    _hitTargets.End(UiRevision());
}

Button* UiSystem::ButtonFor(const UiHit& hit) const {
    if (!hit || !hit.interactable) return nullptr;
    // Searching upward lets a graphic inside a button, such as its icon, press that button.
    Button* button = hit.graphic->gameObject().GetComponentInParent<Button>();
    // If the nearest button cannot be pressed, the search does not go on to one further up.
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return nullptr;
    return button;
}

Button* UiSystem::ButtonAt(glm::vec2 screenPosition) const {
    return ButtonFor(HitTestDetailed(screenPosition));
}

void UiSystem::ReleasePress() {
    // The Ref can be empty here, either because nothing was pressed or because the button has
    // gone.
    if (Button* button = _pressed.get()) button->SetPressed(false);
    _pressed.Reset();
}

void UiSystem::FingerDown(const Finger& finger) {
    if (finger.index != 0) return;
    // Clears what an earlier gesture may have left if its finger-up never arrived.
    ReleasePress();
    _dragScroll.Reset();
    _dragging = false;
    const UiHit hit = HitTestDetailed(finger.screenPosition());
    if (!hit) return;
    if (Button* button = ButtonFor(hit)) {
        button->SetPressed(true);
        _pressed.Reset(button);
    }
    // Press and drag are both prepared, since the gesture can still become either. This does not
    // depend on hit.interactable, so a group that blocks buttons leaves scrolling possible.
    _dragScroll.Reset(hit.graphic->gameObject().GetComponentInParent<ScrollView>());
    _dragStart = finger.screenPosition();
    _lastDragY = _dragStart.y;
}

void UiSystem::FingerMove(const Finger& finger) {
    if (finger.index != 0) return;
    ScrollView* scroll = _dragScroll.get();
    if (!scroll || !scroll->isActiveAndEnabled()) return;
    const glm::vec2 position = finger.screenPosition();
    // Movement in any direction counts, so a sideways move past the threshold also starts the drag
    // and cancels the press.
    if (!_dragging && glm::distance(position, _dragStart) >= scroll->dragThresholdPixels) {
        _dragging = true;
        ReleasePress();
    }
    if (!_dragging) return;
    // The first step includes the distance covered before the threshold: down at y 100, then 105
    // and 114 with a threshold of 12, scrolls by 14 at once.
    scroll->ScrollByPixels(position.y - _lastDragY);
    _lastDragY = position.y;
}

void UiSystem::FingerUp(const Finger& finger) {
    if (finger.index != 0) return;
    // Must be read before ReleasePress empties the Ref.
    Button* pressed = _pressed.get();
    ReleasePress();
    _dragScroll.Reset();
    _dragging = false;
    // A touch that finishes in a phase other than Ended releases the button without a click.
    if (!pressed || finger.currentTouch.phase != TouchPhase::Ended) return;
    // The finger has to come up over the button it pressed. The new hit test also notices a button
    // or group switched off in the meantime.
    if (ButtonAt(finger.screenPosition()) != pressed) return;
    DispatchClick(*pressed);
}

void UiSystem::DispatchClick(Button& button) {
    // Click runs the subscribers' code. A std::exception from it is counted and logged here, so it
    // does not travel on into the input system's event dispatch.
    try {
        button.Click();
    } catch (const std::exception& e) {
        ++_clickErrors;
        log::Error("UI: the click on '" + button.gameObject().name() + "' failed: " + e.what());
    }
}

}  // namespace platform::ui
