/*
 * Lets an animator drive one position or scale component of an object through a named float
 * binding. Binding samples the channel once for the rest value and hands the animator a setter;
 * each value the setter receives then passes through WriteChannel to the transform.
 */
#include "platform/anim/transform_bindings.h"

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {

float ReadChannel(const Transform& t, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::LocalPositionX:
            return t.localPosition().x;
        case TransformChannel::LocalPositionY:
            return t.localPosition().y;
        case TransformChannel::LocalPositionZ:
            return t.localPosition().z;
        case TransformChannel::LocalScaleX:
        case TransformChannel::LocalScaleUniform:
            return t.localScale().x;
        case TransformChannel::LocalScaleY:
            return t.localScale().y;
        case TransformChannel::LocalScaleZ:
            return t.localScale().z;
    }
    return 0.0f;
}

void WriteChannel(Transform& t, TransformChannel channel, float value) {
    // Both vectors are copied whole and stored back, so the components the channel does not name
    // keep their current values.
    glm::vec3 position = t.localPosition();
    glm::vec3 scale = t.localScale();
    switch (channel) {
        case TransformChannel::LocalPositionX:
            position.x = value;
            break;
        case TransformChannel::LocalPositionY:
            position.y = value;
            break;
        case TransformChannel::LocalPositionZ:
            position.z = value;
            break;
        case TransformChannel::LocalScaleX:
            scale.x = value;
            break;
        case TransformChannel::LocalScaleY:
            scale.y = value;
            break;
        case TransformChannel::LocalScaleZ:
            scale.z = value;
            break;
        case TransformChannel::LocalScaleUniform:
            // An uneven scale is flattened: (2, 3, 4) reads as 2, and writing that 2 back gives
            // (2, 2, 2).
            scale = glm::vec3(value);
            break;
    }
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
}

}  // namespace

int BindTransformChannel(Animator& animator, std::string name, GameObject& target, TransformChannel channel) {
    // The setter outlives this call, so it captures a Ref it can test on each write instead of the
    // bare reference.
    Ref<GameObject> object(&target);
    return animator.BindFloat(
        std::move(name),
        [object, channel](float value) {
            if (GameObject* live = object.get()) WriteChannel(live->transform(), channel, value);
        },
        ReadChannel(target.transform(), channel));
}

}  // namespace platform
