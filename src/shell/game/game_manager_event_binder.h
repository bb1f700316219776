#pragma once
// IGameManagerEventBinder: wires manager events to game reactions. Each binder is created
// once by the locator and binds to the game manager passed as `state`; anything else is
// ignored. The binders hold all cross-manager reactions, so managers never know each other.

#include "platform/scene/component.h"

namespace Game {

class IGameManagerEventBinder {
public:
    virtual ~IGameManagerEventBinder() = default;
    virtual void Bind(platform::Component* state) = 0;
};

// Registers the seven binders with the locator, in their fixed order (idempotent).
void RegisterGameManagerEventBinders();

}  // namespace Game
