/*
 * Animates one ripple: SetVector places it at the struck point at half size, then Update grows it
 * to full size while fading its alpha from the same age. Before the first SetVector, Update leaves
 * it untouched. A built-in template for the effect is registered at the end.
 */
#include "player/presentation/shield_ripple.h"

#include <algorithm>

#include "platform/time/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"

namespace Game {

void ShieldRipple::Awake() {
    if (!rippleRenderer) rippleRenderer = GetComponent<platform::MeshRenderer>();
}

void ShieldRipple::SetVector(const glm::vec3& worldPoint) {
    platform::MeshRenderer* renderer = rippleRenderer.get();
    if (!renderer) return;
    platform::Material& material = renderer->InstanceMaterial(0);
    material.SetVector(kSphereCenterProperty, glm::vec4(worldPoint, 1.0f));
    platform::Transform& placed = renderer->transform();
    placed.SetPosition(worldPoint);
    // Full scale and alpha are captured on the first strike only, since the lines below and Update
    // change both; reading them again would start a second ripple at a quarter of full size.
    if (!_struck) {
        _fullScale = placed.localScale();
        _fullAlpha = material.color.a;
    }
    _struck = true;
    _age = 0.0f;
    placed.SetLocalScale(_fullScale * 0.5f);
}

glm::vec3 ShieldRipple::SphereCenter() const {
    const platform::MeshRenderer* renderer = rippleRenderer.get();
    // Reads the shared material and gives the zero vector when there is no renderer or material.
    const platform::MaterialRef material = renderer ? renderer->sharedMaterial(0) : nullptr;
    return material ? glm::vec3(material->GetVector(kSphereCenterProperty)) : glm::vec3(0.0f);
}

void ShieldRipple::Update() {
    platform::MeshRenderer* renderer = rippleRenderer.get();
    if (!_struck || !renderer) return;
    _age += platform::Time::deltaTime();
    // A growth time of zero means full size at once and avoids dividing by zero. With 0.4 s, an
    // age of 0.1 s gives 0.25, so the scale is 0.625 of full.
    const float grown = growSeconds > 0.0f ? std::min(_age / growSeconds, 1.0f) : 1.0f;
    renderer->transform().SetLocalScale(_fullScale * (0.5f + 0.5f * grown));
    // A fade time of zero hides the ripple on the first update. With 0.8 s, an age of 0.2 s leaves
    // 0.75 of the alpha.
    const float left = fadeSeconds > 0.0f ? std::max(1.0f - _age / fadeSeconds, 0.0f) : 0.0f;
    renderer->InstanceMaterial(0).color.a = _fullAlpha * left;
}

void RegisterShieldRippleTemplate() {
    // A template already registered under this name is kept, so repeated calls change nothing.
    if (platform::Templates::Has(kShieldRippleTemplateName)) return;
    platform::Templates::Register(
        kShieldRippleTemplateName, [](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
            // The mesh is built on first use and shared by later ripples, while the material is
            // made anew for each because Update fades its alpha.
            static const platform::MeshRef mesh =
                platform::Share(platform::MakeIcoSphere(0.45f, 1, platform::MeshShading::Smooth));
            platform::GameObject& object = scene.CreateGameObject(kShieldRippleTemplateName, parent);
            platform::MaterialRef glow = platform::MakeMaterial("ShieldRipple", glm::vec4(0.85f, 0.97f, 1.0f, 0.7f));
            glow->unlit = true;
            glow->emission = glm::vec3(0.4f, 0.6f, 0.7f);
            object.AddComponent<platform::MeshRenderer>(mesh, std::vector<platform::MaterialRef>{glow});
            object.AddComponent<ShieldRipple>();
            return object;
        });
}

}  // namespace Game
