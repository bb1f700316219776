/*
 * Turns queued touch samples into finger slots, a primary pointer and finger events.
 * ProcessQueuedInput pumps the sources, swaps the queue out and hands each sample to Apply, which
 * updates a position or goes through Press or Lift; ReportStayingFingers then closes the pass.
 * _fingers, _reportedPositions and _beganThisFrame share one slot index and grow together, and
 * slot 0 alone drives the primary pointer.
 */
#include "platform/input/input_system.h"

#include <string>

#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace platform {

namespace {
InputSystem* g_current = nullptr;
constexpr size_t kReservedFingerSlots = 10;

double Now() {
    const Clock* clock = Clock::Current();
    return clock ? clock->unscaledTime() : 0.0;
}
}  // namespace

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Cancelled:
            return "Cancelled";
    }
    return "?";
}

// Remembers the system it displaces so that the destructor can put it back; nested systems must
// therefore be destroyed in reverse order of creation.
InputSystem::InputSystem() : _previous(g_current) {
    g_current = this;
    _fingers.reserve(kReservedFingerSlots);
    _reportedPositions.reserve(kReservedFingerSlots);
    _beganThisFrame.reserve(kReservedFingerSlots);
    _activeFingers.reserve(kReservedFingerSlots);
}

InputSystem::~InputSystem() {
    if (g_current == this) g_current = _previous;
}

InputSystem* InputSystem::Current() {
    return g_current;
}

void InputSystem::SetScreenSize(glm::vec2 pixels) {
    // Negated so that NaN, for which > is false, is refused along with zero and negative sides.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f)) {
        log::Warning("InputSystem: ignored screen size " + std::to_string(pixels.x) + " x " +
                     std::to_string(pixels.y) + " (both sides must be positive)");
        return;
    }
    _screenSize = pixels;
}

void InputSystem::QueueDown(TouchId id, glm::vec2 screenPosition) {
    _queue.push_back({SampleKind::Down, id, screenPosition});
}
void InputSystem::QueueMove(TouchId id, glm::vec2 screenPosition) {
    _queue.push_back({SampleKind::Move, id, screenPosition});
}
void InputSystem::QueueUp(TouchId id, glm::vec2 screenPosition) {
    _queue.push_back({SampleKind::Up, id, screenPosition});
}
void InputSystem::QueueCancel(TouchId id) {
    _queue.push_back({SampleKind::Cancel, id, glm::vec2(0.0f)});
}
void InputSystem::QueueCancelAll() {
    _queue.push_back({SampleKind::CancelAll, 0, glm::vec2(0.0f)});
}

const Finger* InputSystem::FindFinger(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _fingers.size()) return nullptr;
    return &_fingers[static_cast<size_t>(index)];
}

void InputSystem::SetUiHitTest(std::function<bool(glm::vec2)> hitTest) {
    _uiHitTest = std::move(hitTest);
}

bool InputSystem::IsOverUi(glm::vec2 screenPosition) const {
    return _uiHitTest && _uiHitTest(screenPosition);
}

void InputSystem::ProcessQueuedInput() {
    if (_inProcess) return;
    _inProcess = true;
    ++_inputPass;
    // Clears the flag on every way out, a throwing handler included; left set, it would turn each
    // later pass into a no-op.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{_inProcess};

    for (auto& source : _sources) source->Pump(*this);

    _primaryPointer.pressedThisFrame = false;
    _primaryPointer.releasedThisFrame = false;
    _beganThisFrame.assign(_fingers.size(), false);

    const double now = Now();
    _processing.clear();
    // Swapping keeps both buffers' capacity, and a handler that queues a sample cannot disturb the
    // vector being walked.
    _processing.swap(_queue);  // samples queued by handlers wait for the next frame
    for (const Sample& sample : _processing) {
        OnSampleTaken.Raise(sample);
        Apply(sample, now);
    }
    ReportStayingFingers();
}

Finger* InputSystem::FindActive(TouchId id) {
    for (Finger& finger : _fingers) {
        // A free slot keeps its last touch id, so without the isActive test a lifted contact could
        // match again.
        if (finger.isActive && finger.currentTouch.touchId == id) return &finger;
    }
    return nullptr;
}

// With slots 0 and 2 held, the next contact gets 1. Adding a slot may move every Finger in memory,
// so references and active-list pointers taken earlier go stale.
int InputSystem::FreeSlot() {
    for (size_t i = 0; i < _fingers.size(); ++i) {
        if (!_fingers[i].isActive) return static_cast<int>(i);
    }
    Finger added;
    added.index = static_cast<int>(_fingers.size());
    _fingers.push_back(added);
    _reportedPositions.push_back(glm::vec2(0.0f));
    _beganThisFrame.push_back(false);
    return added.index;
}

void InputSystem::Apply(const Sample& sample, double now) {
    switch (sample.kind) {
        case SampleKind::Down:
            if (Finger* finger = FindActive(sample.id)) {
                finger->currentTouch.screenPosition = sample.position;
                finger->currentTouch.time = now;
            } else {
                Press(sample.id, sample.position, now);
            }
            break;
        case SampleKind::Move:
            if (Finger* finger = FindActive(sample.id)) {
                finger->currentTouch.screenPosition = sample.position;
                finger->currentTouch.time = now;
            }
            break;
        case SampleKind::Up:
            if (Finger* finger = FindActive(sample.id)) {
                finger->currentTouch.screenPosition = sample.position;
                Lift(*finger, TouchPhase::Ended, now);
            }
            break;
        case SampleKind::Cancel:
            if (Finger* finger = FindActive(sample.id)) Lift(*finger, TouchPhase::Cancelled, now);
            break;
        case SampleKind::CancelAll:
            // Lifts in slot order, so while handlers hear of slot 0 the held fingers in higher
            // slots still count as active.
            for (size_t i = 0; i < _fingers.size(); ++i) {
                if (_fingers[i].isActive) Lift(_fingers[i], TouchPhase::Cancelled, now);
            }
            break;
    }
}

void InputSystem::Press(TouchId id, glm::vec2 position, double now) {
    const size_t slot = static_cast<size_t>(FreeSlot());
    Finger& finger = _fingers[slot];
    finger.isActive = true;
    finger.currentTouch = Touch{id, TouchPhase::Began, position, position, glm::vec2(0.0f), now, now};
    // The down position is the baseline for the first move report. Down at x 100 and a move to 110
    // in the same frame give no move report now, but a delta of 10 in the next frame if the finger
    // then rests.
    _reportedPositions[slot] = position;
    _beganThisFrame[slot] = true;
    if (slot == 0) {
        _primaryPointer.position = position;
        _primaryPointer.held = true;
        _primaryPointer.pressedThisFrame = true;
    }
    // Rebuilt before the raise so that handlers find the new finger listed, and so that the list
    // points into _fingers again if it was reallocated.
    RebuildActiveList();
    OnFingerDown.Raise(finger);
}

void InputSystem::Lift(Finger& finger, TouchPhase phase, double now) {
    const size_t slot = static_cast<size_t>(finger.index);
    Touch& touch = finger.currentTouch;
    touch.phase = phase;
    // Covers moves not reported yet: last reported at x 100, moved to 120 and lifted at 130, the
    // delta is 30.
    touch.delta = touch.screenPosition - _reportedPositions[slot];
    touch.time = now;
    _reportedPositions[slot] = touch.screenPosition;
    if (slot == 0) {
        _primaryPointer.position = touch.screenPosition;
        _primaryPointer.held = false;
        _primaryPointer.releasedThisFrame = true;
    }
    OnFingerUp.Raise(finger);
    finger.isActive = false;
    RebuildActiveList();
}

void InputSystem::ReportStayingFingers() {
    for (size_t slot = 0; slot < _fingers.size(); ++slot) {
        Finger& finger = _fingers[slot];
        // A finger pressed in this pass has had its Began report, and its phase stays Began until
        // the next pass.
        if (!finger.isActive || _beganThisFrame[slot]) continue;
        Touch& touch = finger.currentTouch;
        touch.delta = touch.screenPosition - _reportedPositions[slot];
        // Compares with the previous report, so a finger that went away and came back in between
        // counts as Stationary.
        touch.phase = touch.delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        _reportedPositions[slot] = touch.screenPosition;
        if (slot == 0) _primaryPointer.position = touch.screenPosition;
        OnFingerMove.Raise(finger);
    }
}

void InputSystem::RebuildActiveList() {
    _activeFingers.clear();
    for (const Finger& finger : _fingers) {
        if (finger.isActive) _activeFingers.push_back(&finger);
    }
}

}  // namespace platform
