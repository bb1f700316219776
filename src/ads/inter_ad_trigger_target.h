#pragma once
// IInterAdTriggerTarget: a tag. An object carrying a component that implements it counts as
// the player for the advertisement trigger points of the track (the player's ball carries
// InterAdTriggerTarget).

#include "platform/scene/component.h"

namespace Game {

class IInterAdTriggerTarget {
public:
    virtual ~IInterAdTriggerTarget() = default;
};

class InterAdTriggerTarget : public platform::Component, public IInterAdTriggerTarget {};

}  // namespace Game
