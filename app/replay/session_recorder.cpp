/*
 * Turns what happens in a running program into recording lines. BeforeFrame moves the frame count
 * on and compares time step and screen size with the last written values, while subscriptions
 * write touches, focus changes and advertisement outcomes as they occur. They all share _stepped
 * to choose a frame number and go through Write to the one writer, so lines keep the order of
 * events.
 */
#include "replay/session_recorder.h"

#include "platform/input/input_system.h"
#include "platform/services/ads/ad_mediation.h"
#include "platform/window/window.h"

namespace bouncefold_app::replay {

void SessionRecorder::Start(const RecordHeader& header, platform::InputSystem& input, platform::AdMediation* ads,
                            platform::Window* window) {
    // Before the subscriptions, since any event would write a line and the header must be the
    // first.
    _writer.WriteHeader(header);
    _input = &input;
    _screen = header.screen;
    _subscriptions.push_back(input.OnSampleTaken.SubscribeScoped([this](const platform::TouchSample& sample) {
        RecordedEvent event;
        event.kind = RecordedEvent::Kind::Touch;
        event.frame = _stepped - 1;
        event.touch = sample;
        Write(event);
    }));
    if (ads) {
        _subscriptions.push_back(
            ads->OnRewardedResult.SubscribeScoped([this](platform::AdViewId, platform::RewardedResult result) {
                RecordedEvent event;
                event.kind = RecordedEvent::Kind::Ad;
                event.frame = _stepped - 1;
                event.adKind = "rewarded";
                event.adResult = AdResultText(result);
                Write(event);
            }));
        _subscriptions.push_back(ads->OnInterstitialDismissed.SubscribeScoped([this] {
            RecordedEvent event;
            event.kind = RecordedEvent::Kind::Ad;
            event.frame = _stepped - 1;
            event.adKind = "interstitial";
            event.adResult = "closed";
            Write(event);
        }));
    }
    if (window) {
        // Focus changes arrive while the window's events are pumped, before the next frame.
        _subscriptions.push_back(window->OnFocusChanged.SubscribeScoped([this](bool focused) {
            RecordedEvent event;
            event.kind = RecordedEvent::Kind::Focus;
            // Counted to the coming frame, unlike touches: after BeforeFrame(4) _stepped is 5, so
            // a touch is written at frame 4 and a focus change at 5.
            event.frame = _stepped;
            event.focused = focused;
            Write(event);
        }));
    }
}

double SessionRecorder::BeforeFrame(int64_t frame, double seconds) {
    _stepped = frame + 1;
    // Compared exactly, as the replay must repeat the same bits; _hasStep makes the first frame
    // write its step even when it is 0.0.
    if (!_hasStep || seconds != _lastStep) {
        RecordedEvent event;
        event.kind = RecordedEvent::Kind::Step;
        event.frame = frame;
        event.seconds = seconds;
        Write(event);
        _hasStep = true;
        _lastStep = seconds;
    }
    // Looked at once a frame, so several changes between two frames leave only the last size.
    if (_input && _input->screenSize() != _screen) {
        _screen = _input->screenSize();
        RecordedEvent event;
        event.kind = RecordedEvent::Kind::Screen;
        event.frame = frame;
        event.screen = _screen;
        Write(event);
    }
    return seconds;
}

void SessionRecorder::Write(RecordedEvent event) {
    // Events before the first frame come with -1 and are put at frame 0.
    if (event.frame < 0) event.frame = 0;
    _writer.Write(event);
}

bool SessionRecorder::Finish(int64_t frames, std::string& error) {
    // Listening ends first, so no event can land after the closing line.
    Stop();
    return _writer.Close(frames, error);
}

}  // namespace bouncefold_app::replay
