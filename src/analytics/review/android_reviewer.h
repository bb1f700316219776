#pragma once
// AndroidReviewer: runs the platform store's in-app review flow once (platform::InAppReview):
// asks for a flow, launches it when the store grants one, and removes its object when the
// flow is over. A declined request ends it silently.

#include "platform/scene/component.h"

namespace Game {

class AndroidReviewer : public platform::Component {
public:
    void PlayReview();

    // Creates a reviewer in the current scene and starts its flow (no scene: nothing).
    static void StartInCurrentScene();

private:
    void Finish();
};

}  // namespace Game
