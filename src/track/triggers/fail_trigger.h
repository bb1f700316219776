#pragma once
// FailTrigger: a volume below the track that kills a ball falling into it. Every entry of
// the player calls DieFromTrigger on the player's manager, every entry of a racer the
// racer's DieFromTrigger (the managers ignore a ball that is already dead). Without a
// detector it does nothing.

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "track/detection/player_detector.h"

namespace Game {

class FailTrigger : public platform::Component {
public:
    // Authored.
    platform::Ref<PlayerDetector> detector;

    void Awake() override;

private:
    platform::ScopedSubscription _playerEnter;
    platform::ScopedSubscription _racerEnter;
};

}  // namespace Game
