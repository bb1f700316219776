/*
 * Flies objects along an arch by tweening a single value from 0 to 1 and computing the whole pose
 * from it at each step. Both flights detach the object first and then record its start pose, so
 * the recorded values are world values. The callbacks outlive the call, so they capture copies and
 * hold the objects through Refs, which they test before use. The static flight has a fixed end,
 * while the dynamic one works its end out anew at every step.
 */
#include "presentation/effects/tween_helper.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_system.h"
#include "upgrades/formula/formula.h"

namespace Game {

namespace {
using Arch = Tavlo::Formula::Formula3;
}  // namespace

void TweenHelper::GoToStaticPosition(platform::Transform& target, const glm::vec3& targetPosition, float duration,
                                     float offset, float rotationOffset) {
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    // Returning before the detach leaves the object under its parent when no flight can run.
    if (!tweens) return;
    target.SetParent(nullptr, true);
    const glm::vec3 start = target.position();
    const glm::vec3 startEuler = target.eulerAngles();
    const glm::vec3 startScale = target.localScale();
    platform::Ref<platform::GameObject> object(&target.gameObject());
    tweens->Value(0.0f, 1.0f, duration, [=](float t) {
                 platform::GameObject* flying = object.get();
                 if (!flying) return;
                 platform::Transform& moved = flying->transform();
                 moved.SetPosition(Arch::SmoothCurveY(start, targetPosition, offset, t));
                 // The yaw grows with the eased value: a rotationOffset of 180 adds 45 degrees at
                 // t = 0.25.
                 moved.SetEulerAngles(startEuler + glm::vec3(0.0f, rotationOffset * t, 0.0f));
                 moved.SetLocalScale(glm::mix(startScale, glm::vec3(1.0f), t));
             })
        .SetEase(platform::Ease::InOutQuad)
        .LinkTo(target.gameObject());
}

void TweenHelper::GoToDynamicPosition(platform::Transform& transform, platform::Transform& newParent,
                                      const glm::vec3& targetPosition, float duration, float offset) {
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) return;
    transform.SetParent(nullptr, true);
    const glm::vec3 start = transform.position();
    const glm::quat startRotation = transform.rotation();
    platform::Ref<platform::GameObject> object(&transform.gameObject());
    platform::Ref<platform::GameObject> parent(&newParent.gameObject());
    // Callers must have checked that the parent is alive. The offset is rotated but not scaled by
    // the parent: a parent at (10, 0, 0) turned 90 degrees about Y puts the offset (0, 0, 1) at
    // (11, 0, 0).
    auto endPose = [parent, targetPosition](glm::vec3& position, glm::quat& rotation) {
        const platform::Transform& frame = parent->transform();
        rotation = frame.rotation();
        position = frame.position() + rotation * targetPosition;
    };
    tweens->Value(0.0f, 1.0f, duration, [=](float t) {
                 platform::GameObject* flying = object.get();
                 // When the parent is destroyed in flight, the object stops where it is and is not
                 // attached at the end.
                 if (!flying || !parent) return;
                 glm::vec3 end;
                 glm::quat endRotation;
                 endPose(end, endRotation);
                 flying->transform().SetPosition(Arch::SmoothCurveY(start, end, offset, t));
                 flying->transform().SetRotation(glm::slerp(startRotation, endRotation, t));
             })
        .SetEase(platform::Ease::OutCubic)
        .LinkTo(transform.gameObject())
        .OnComplete([=] {
            platform::GameObject* flying = object.get();
            if (!flying || !parent) return;
            glm::vec3 end;
            glm::quat endRotation;
            endPose(end, endRotation);
            // The pose is set from the parent's current place before attaching, since SetParent
            // keeps the world pose and would preserve any gap.
            flying->transform().SetPosition(end);
            flying->transform().SetRotation(endRotation);
            // An inactive object takes the end pose but stays without a parent.
            if (flying->activeInHierarchy()) flying->transform().SetParent(&parent->transform(), true);
        });
}

}  // namespace Game
