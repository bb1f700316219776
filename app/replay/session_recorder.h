#pragma once
// SessionRecorder (--record FILE): writes what a run does, as it does it, into a recording
// (see recording.h): every frame's time step, every raw touch sample the input system takes
// (from the window, a script or the bot alike), window focus and screen size changes, and the
// outcome of every advertisement view.
//
//   SessionRecorder recorder;  recorder.Open(file, error);
//   recorder.Start(header, input, ads, window);   // before the first frame
//   limits.observer = &recorder;                  // the loop reports each frame
//   ... run ...
//   recorder.Finish(frames, error);               // the closing line
// Create it before the systems it listens to are made; it must be Stopped (or Finished)
// before they go.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frame_loop.h"
#include "platform/events/event.h"
#include "replay/recording.h"

namespace platform {
class AdMediation;
class InputSystem;
class Window;
}  // namespace platform

namespace bouncefold_app::replay {

class SessionRecorder final : public FrameObserver {
public:
    bool Open(const std::filesystem::path& file, std::string& error) { return _writer.Open(file, error); }
    // Writes the header and starts listening (`ads`, `window` may be null).
    void Start(const RecordHeader& header, platform::InputSystem& input, platform::AdMediation* ads,
               platform::Window* window);
    double BeforeFrame(int64_t frame, double seconds) override;
    // Stops listening (call before the runtime goes).
    void Stop() { _subscriptions.clear(); }
    // Stops and writes the closing line after `frames` frames.
    bool Finish(int64_t frames, std::string& error);

private:
    void Write(RecordedEvent event);

    RecordingWriter _writer;
    platform::InputSystem* _input = nullptr;
    std::vector<platform::ScopedSubscription> _subscriptions;
    int64_t _stepped = 0;  // frames begun so far; the frame running is _stepped - 1
    bool _hasStep = false;
    double _lastStep = 0.0;
    glm::vec2 _screen{0.0f};
};

}  // namespace bouncefold_app::replay
