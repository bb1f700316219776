/*
 * Feeds a recording back through the frame loop and checks that the run follows it. Two cursors
 * move through the same events: _nextEvent applies inputs and time steps as frames come, while
 * _nextAd moves on when a live advertisement view ends and is compared with the recorded one. The
 * first mismatch is kept as the divergence and asks the program to quit, and Finish looks for
 * frames or outcomes that are missing at the end.
 */
#include "replay/session_player.h"

#include "platform/input/input_system.h"
#include "platform/runtime/application.h"
#include "platform/services/ads/ad_mediation.h"

namespace bouncefold_app::replay {

// Holds the recording by reference and points into its events, so the recording must outlive the
// player unchanged.
SessionPlayer::SessionPlayer(const Recording& recording) : _recording(recording) {
    for (const RecordedEvent& event : recording.events) {
        if (event.kind == RecordedEvent::Kind::Ad) _ads.push_back(&event);
    }
}

void SessionPlayer::Start(platform::InputSystem& input, platform::AdMediation* ads,
                          std::function<void(bool)> notifyFocus) {
    _input = &input;
    _notifyFocus = std::move(notifyFocus);
    input.SetScreenSize(_recording.header.screen);
    if (!ads) return;
    _subscriptions.push_back(
        ads->OnRewardedResult.SubscribeScoped([this](platform::AdViewId, platform::RewardedResult result) {
            CheckAd("rewarded", AdResultText(result));
        }));
    _subscriptions.push_back(ads->OnInterstitialDismissed.SubscribeScoped([this] { CheckAd("interstitial", "closed"); }));
}

// The loop's own time step is ignored. Steps are recorded only on change, so _step carries over:
// with Step events of 0.016 at frame 0 and 0.033 at frame 5, frames 0 to 4 return 0.016 and later
// ones 0.033.
double SessionPlayer::BeforeFrame(int64_t frame, double) {
    _frame = frame;
    const auto& events = _recording.events;
    while (_nextEvent < events.size() && events[_nextEvent].frame <= frame) {
        const RecordedEvent& event = events[_nextEvent++];
        switch (event.kind) {
            case RecordedEvent::Kind::Step:
                _step = event.seconds;
                break;
            case RecordedEvent::Kind::Touch:
                if (_input) _input->Queue(event.touch);
                break;
            case RecordedEvent::Kind::Focus:
                if (_notifyFocus) _notifyFocus(event.focused);
                break;
            case RecordedEvent::Kind::Screen:
                if (_input) _input->SetScreenSize(event.screen);
                break;
            case RecordedEvent::Kind::Ad:
                break;  // checked when the view ends
        }
    }
    return _step;
}

void SessionPlayer::CheckAd(const std::string& kind, const std::string& result) {
    if (_nextAd >= _ads.size()) {
        Diverged("an advertisement view (" + kind + ", " + result + ") ended that the recording does not have");
        return;
    }
    const RecordedEvent& recorded = *_ads[_nextAd++];
    // Before the first frame _frame is -1; the recorder writes such outcomes as frame 0, so the
    // same clamp is needed to match.
    const int64_t frame = _frame < 0 ? 0 : _frame;
    if (recorded.adKind != kind || recorded.adResult != result || recorded.frame != frame) {
        Diverged("an advertisement view (" + kind + ", " + result + ") ended at frame " + std::to_string(frame) +
                 "; the recording has " + recorded.adKind + ", " + recorded.adResult + " at frame " +
                 std::to_string(recorded.frame));
    }
}

void SessionPlayer::Diverged(const std::string& what) {
    // Later mismatches often follow from the first, so only that one is reported.
    if (!_divergence.empty()) return;
    _divergence = "the replay went another way than the recording: " + what;
    platform::Application::Quit(1);
}

void SessionPlayer::Finish(int64_t framesPlayed, bool stoppedEarly) {
    Stop();
    if (!_divergence.empty()) return;
    if (stoppedEarly && framesPlayed < _recording.frames) {
        size_t due = 0;
        // Only outcomes from frames that ran are owed: with outcomes at frames 3 and 10 and 10
        // frames played (0 to 9), one is due.
        for (const RecordedEvent* ad : _ads) due += ad->frame < framesPlayed ? 1 : 0;
        if (_nextAd < due) Diverged(std::to_string(due - _nextAd) + " recorded advertisement outcomes never came");
        return;
    }
    // A window closed after the last recorded frame also gets this full check.
    if (framesPlayed != _recording.frames) {
        Diverged("the run ended after " + std::to_string(framesPlayed) + " frames; the recording has " +
                 std::to_string(_recording.frames));
    } else if (_nextAd < _ads.size()) {
        Diverged(std::to_string(_ads.size() - _nextAd) + " recorded advertisement outcomes never came");
    }
}

}  // namespace bouncefold_app::replay
