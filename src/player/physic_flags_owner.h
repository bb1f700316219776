#pragma once
// IPhysicFlagsOwner: the ball's manager, told by its physics handler whether the ball is in
// physic mode and on rails each time an episode is entered or left (before the handler
// raises its own change event).

namespace Game {

class IPhysicFlagsOwner {
public:
    virtual ~IPhysicFlagsOwner() = default;
    virtual void SetPhysicFlags(bool inPhysicMode, bool inRails) = 0;
};

}  // namespace Game
