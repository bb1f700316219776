#pragma once
// BallComponent: the base of a ball's components that its BallManager constructs, in a fixed
// order, when the ball is created (Construct). IsConstructed tells that it has run.

#include "platform/scene/component.h"

namespace Game {

class BallComponent : public platform::Component {
public:
    bool IsConstructed() const { return _isConstructed; }
    virtual void Construct() = 0;

protected:
    bool _isConstructed = false;
};

}  // namespace Game
