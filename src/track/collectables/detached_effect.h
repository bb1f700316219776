#pragma once
// DetachedEffect: an effect object that has been taken off the object it belonged to (a
// pickup that is destroyed once collected). Play() detaches it (keeping its world pose),
// plays its particle emitters and destroys the effect object once none of them plays any
// more (in its first Update when it has none). Effects handed to it must not loop.

#include "platform/scene/component.h"

namespace Game {

class DetachedEffect : public platform::Component {
public:
    // Detaches `effect` from its parent, plays it and lets it destroy itself when done.
    static void Play(platform::GameObject& effect);

    void Update() override;
};

}  // namespace Game
