#pragma once
// LoadingStateHandler: whether a loading screen is showing. Steering ignores touches
// while it is set.

#include "platform/events/event.h"

namespace Game {

class LoadingStateHandler {
public:
    static bool InLoadingScreen() { return _inLoadingScreen; }
    static void ChangeLoadingStatus(bool isLoading);
    static platform::Event<bool>& OnLoadingStatusChanged();

private:
    static inline bool _inLoadingScreen = false;
};

}  // namespace Game
