#pragma once
// IPhysicModeSource: what a swerve controller asks of the ball's physics handler: whether
// the ball is off the track rail (jumping, dropping or riding rails). While it is, the
// controller turns drags into OnSwerveLeft / OnSwerveRight events instead of moving its
// target. The ball's physics handler implements it.

namespace Game {

class IPhysicModeSource {
public:
    virtual ~IPhysicModeSource() = default;
    virtual bool InPhysicMode() const = 0;
};

}  // namespace Game
