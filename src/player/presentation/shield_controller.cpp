/*
 * Makes a short-lived ripple where something strikes the bubble. AddRipple moves the point to the
 * bubble's surface, creates the effect, passes the point to its ShieldRipple and schedules the
 * removal. Enabling and disabling only keep the registry entry in step.
 */
#include "player/presentation/shield_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/tween/tween_system.h"
#include "player/presentation/shield_ripple.h"
#include "shell/locator/tavlo_object_helper.h"

namespace Game {

namespace {

// Destroys `object` after `seconds`, through the tween system when there is one (it keeps
// running while this object is hidden), else through the object's own ripple component.
void DestroyLater(platform::GameObject& object, ShieldRipple& ripple, float seconds) {
    // Held as a Ref because the effect may be gone before the delay ends; the callback then does
    // nothing, and it also skips an object already waiting to be destroyed.
    platform::Ref<platform::GameObject> target(&object);
    auto destroy = [target] {
        if (platform::GameObject* alive = target.get(); alive && !alive->destroyPending())
            platform::Destroy(*alive);
    };
    if (platform::TweenSystem* tweens = platform::TweenSystem::Current()) {
        tweens->DelayedCall(seconds, destroy);
        return;
    }
    ripple.Invoke(destroy, seconds);
}

// `point` moved out to the surface of the bubble's sphere when it lies inside it.
glm::vec3 OnTheSurface(const platform::Component& bubble, const glm::vec3& point) {
    const auto* sphere = bubble.GetComponent<platform::SphereCollider>();
    if (!sphere) return point;
    const platform::Transform& t = bubble.transform();
    const glm::vec3 centre = t.TransformPoint(sphere->center());
    const glm::vec3 scale = glm::abs(t.lossyScale());
    // The largest axis sets the world radius under uneven scaling: a radius of 0.5 at scale (2, 3,
    // 1) gives 1.5. The absolute values keep a mirrored axis from making it negative.
    const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
    const glm::vec3 out = point - centre;
    const float distance = glm::length(out);
    if (distance >= radius) return point;
    // Close to the centre there is no usable direction and the division could be by zero, so the
    // point goes straight up. Otherwise, with radius 1.5 about the origin, (0.5, 0, 0) becomes
    // (1.5, 0, 0).
    const glm::vec3 direction = distance > 1e-4f ? out / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    return centre + direction * radius;
}

}  // namespace

ShieldRipple* ShieldController::AddRipple(const glm::vec3& struckPoint) {
    const glm::vec3 worldPoint = OnTheSurface(*this, struckPoint);
    platform::Transform& parent = rippleParent ? rippleParent->transform() : transform();
    platform::GameObject* effect = platform::Templates::Instantiate(rippleVFX, &parent);
    if (!effect) return nullptr;
    ShieldRipple* ripple = effect->GetComponentInChildren<ShieldRipple>(true);
    if (!ripple) {
        platform::log::Error("shield ripple template '" + rippleVFX + "' has no ShieldRipple");
        // Without this the unusable effect would stay under the parent, as no removal has been
        // scheduled yet.
        platform::Destroy(*effect);
        return nullptr;
    }
    ripple->SetVector(worldPoint);
    // The whole effect is removed, not just the ripple, which may sit on a child. Callers must not
    // keep the returned pointer beyond this lifetime.
    DestroyLater(*effect, *ripple, kRippleLifetime);
    return ripple;
}

void ShieldController::OnEnable() {
    TavloCore::TavloObjectHelper::AddObj<ShieldController>(this);
    _registered = true;
}

void ShieldController::OnDisable() {
    if (_registered) TavloCore::TavloObjectHelper::RemoveObj<ShieldController>(this);
    _registered = false;
}

}  // namespace Game
