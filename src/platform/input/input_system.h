#pragma once
// InputSystem: per-finger touch tracking for one runtime (add it with
// runtime.AddSystem<InputSystem>(); game code reaches it through InputSystem::Current()).
//
// Contacts arrive from sources as raw down / move / up / cancel samples, queued in order
// (QueueDown ...). At the start of every frame (OnFrameBegin, before any component runs)
// the system pumps its TouchSources, then processes the queue:
//   - a down takes the lowest free finger slot and is reported through OnFingerDown
//     (phase Began) at once;
//   - moves only update the finger's position (several moves in one frame coalesce);
//   - an up or cancel is reported through OnFingerUp (phase Ended / Cancelled) at once;
//     during that report the finger still counts as active, right after it its slot is free;
//   - then every finger that stays down and did not go down this frame is reported through
//     OnFingerMove, once per frame, with phase Moved when it moved since its previous report
//     and Stationary when it did not (so a finger held still is reported every frame).
// A move, up or cancel for a contact that is not down is ignored; a down for a contact that
// is already down counts as a move. Samples queued while handlers run wait for the next
// frame. Steady frames do not allocate.
//
// Every sample the queue hands over is also raised through OnSampleTaken just before it is
// applied, whichever source queued it (the window's events, a script, the bot), so a recording
// sees exactly what the game saw, frame by frame; Queue() puts such a sample back.
//
// Screen positions: pixels, origin bottom-left, within screenSize() (540 x 960 until the
// window or a test sets it). The UI hit test is installed by the UI module; without one no
// point is over UI.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/events/event.h"
#include "platform/input/touch.h"
#include "platform/input/touch_source.h"
#include "platform/runtime/system.h"

namespace platform {

class InputSystem final : public System {
public:
    static constexpr glm::vec2 kDefaultScreenSize{540.0f, 960.0f};

    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The system of the current runtime; null when none was added.
    static InputSystem* Current();

    glm::vec2 screenSize() const { return _screenSize; }
    // Ignores (with a warning) a size that is not positive in both directions.
    void SetScreenSize(glm::vec2 pixels);

    // Raw samples, applied in order by the next ProcessQueuedInput.
    void QueueDown(TouchId id, glm::vec2 screenPosition);
    void QueueMove(TouchId id, glm::vec2 screenPosition);
    void QueueUp(TouchId id, glm::vec2 screenPosition);
    void QueueCancel(TouchId id);
    // Cancels every contact that is down when the queue reaches this sample.
    void QueueCancelAll();
    // Any raw sample, as OnSampleTaken reported it.
    void Queue(const TouchSample& sample) { _queue.push_back(sample); }

    // Adds a source owned by the system; sources are pumped in the order they were added.
    template <class T, class... Args>
    T& AddSource(Args&&... args) {
        static_assert(std::is_base_of_v<TouchSource, T>);
        auto source = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *source;
        _sources.push_back(std::move(source));
        return ref;
    }

    // Pumps the sources and processes the queue (see the header comment). Called by
    // OnFrameBegin; a call from inside a finger handler does nothing.
    void ProcessQueuedInput();
    // True while ProcessQueuedInput runs (its finger handlers included). Each run has its own
    // number, so a UI hit test can be remembered for the rest of one run.
    bool processingInput() const { return _inProcess; }
    uint64_t inputPass() const { return _inputPass; }

    // Every finger slot used so far, by index; inactive slots keep their last touch.
    const std::vector<Finger>& fingers() const { return _fingers; }
    // The slot `index`, or null when that slot was never used.
    const Finger* FindFinger(int index) const;
    // Fingers that are down, by slot index (valid until the next ProcessQueuedInput).
    const std::vector<const Finger*>& activeFingers() const { return _activeFingers; }
    PointerState primaryPointer() const { return _primaryPointer; }

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerMove;
    Event<const Finger&> OnFingerUp;
    // Each raw sample of this frame, in order, right before it is applied.
    Event<const TouchSample&> OnSampleTaken;

    // UI hit test at a screen position; an empty function removes it.
    void SetUiHitTest(std::function<bool(glm::vec2 screenPosition)> hitTest);
    bool IsOverUi(glm::vec2 screenPosition) const;

    void OnFrameBegin() override { ProcessQueuedInput(); }

private:
    using SampleKind = TouchSampleKind;
    using Sample = TouchSample;

    Finger* FindActive(TouchId id);
    int FreeSlot();
    void Apply(const Sample& sample, double now);
    void Press(TouchId id, glm::vec2 position, double now);
    void Lift(Finger& finger, TouchPhase phase, double now);
    void ReportStayingFingers();
    void RebuildActiveList();

    glm::vec2 _screenSize = kDefaultScreenSize;
    std::vector<std::unique_ptr<TouchSource>> _sources;
    std::vector<Sample> _queue;
    std::vector<Sample> _processing;
    std::vector<Finger> _fingers;
    std::vector<glm::vec2> _reportedPositions;  // by slot: position at the previous report
    std::vector<bool> _beganThisFrame;          // by slot
    std::vector<const Finger*> _activeFingers;
    PointerState _primaryPointer;
    std::function<bool(glm::vec2)> _uiHitTest;
    bool _inProcess = false;
    uint64_t _inputPass = 0;
    InputSystem* _previous = nullptr;
};

}  // namespace platform
