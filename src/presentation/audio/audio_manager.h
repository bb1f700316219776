#pragma once
// AudioManager: sound effects, music and UI sounds on their channels, with the two mute
// switches of the settings panel.

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "shell/locator/initializable.h"

namespace Game {

class AudioManager : public platform::Component, public TavloCore::IInitializable {
public:
    void Initialize() override { _isInitialized = true; }

    bool DisableMusic() const { return _disableMusic; }
    bool DisableAudio() const { return _disableAudio; }
    void SetDisableMusic(bool disabled) { _disableMusic = disabled; }
    void SetDisableAudio(bool disabled) { _disableAudio = disabled; }

    // Called after every level load but the first.
    void FireOnAfterLevelLoad() { ++_levelLoadsHeard; }
    int levelLoadsHeard() const { return _levelLoadsHeard; }

    platform::Event<> OnSfxAudioClipStarted;
    platform::Event<> OnSoundTrackAudioClipStarted;
    platform::Event<> OnUIAudioClipStarted;

private:
    bool _isInitialized = false;
    bool _disableAudio = false;
    bool _disableMusic = false;
    int _levelLoadsHeard = 0;
};

}  // namespace Game
