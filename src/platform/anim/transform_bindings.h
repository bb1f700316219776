#pragma once
// Animator bindings for transform channels: a state's track or procedural motion writes
// the channel by the binding's name. The rest value is the channel's value when bound.
// Once the target object is destroyed the binding writes nothing.

#include <string>

#include "platform/anim/animator.h"

namespace platform {

class GameObject;

enum class TransformChannel {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScaleUniform,  // writes all three scale axes; rests at the x scale
};

// Returns the binding's index in `animator`.
int BindTransformChannel(Animator& animator, std::string name, GameObject& target, TransformChannel channel);

}  // namespace platform
