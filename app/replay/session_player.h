#pragma once
// SessionPlayer (--replay FILE): plays a recording back into a fresh runtime. Before each
// frame it hands the loop the recorded time step, queues the frame's recorded touch samples
// into the input system (exactly as they were taken), and applies the recorded focus and
// screen size changes. The advertisement network runs with the recorded outcome and the
// recorded touches press its placeholder as the player did; every view's outcome is checked
// against the recorded one, and a run that goes another way stops with a message
// (divergence()).
//
//   SessionPlayer player(recording);
//   player.Start(input, ads, [&](bool focused) { runtime.NotifyFocus(focused); });
//   limits.observer = &player;  limits.maxFrames = recording.frames;
//   ... run ...
//   player.Finish(frames, stoppedEarly);  // then divergence() is empty when the replay matched

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame_loop.h"
#include "platform/events/event.h"
#include "replay/recording.h"

namespace platform {
class AdMediation;
class InputSystem;
}  // namespace platform

namespace bouncefold_app::replay {

class SessionPlayer final : public FrameObserver {
public:
    explicit SessionPlayer(const Recording& recording);

    void Start(platform::InputSystem& input, platform::AdMediation* ads, std::function<void(bool)> notifyFocus);
    double BeforeFrame(int64_t frame, double seconds) override;
    // Stops listening (call before the runtime goes).
    void Stop() { _subscriptions.clear(); }
    // Stops and checks that the run played every recorded frame and advertisement outcome
    // (only those of the frames played when `stoppedEarly`: the window was closed).
    void Finish(int64_t framesPlayed, bool stoppedEarly = false);
    const std::string& divergence() const { return _divergence; }

private:
    void CheckAd(const std::string& kind, const std::string& result);
    void Diverged(const std::string& what);

    const Recording& _recording;
    platform::InputSystem* _input = nullptr;
    std::function<void(bool)> _notifyFocus;
    std::vector<platform::ScopedSubscription> _subscriptions;
    std::vector<const RecordedEvent*> _ads;  // the recorded outcomes, in order
    size_t _nextEvent = 0;
    size_t _nextAd = 0;
    int64_t _frame = -1;  // the frame running
    double _step = 0.0;
    std::string _divergence;
};

}  // namespace bouncefold_app::replay
