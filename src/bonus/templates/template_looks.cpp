/*
 * Makes the visual parts that the stage and wall builders assemble. One unit mesh serves many
 * shapes, and the object's scale gives each its size, so a builder passes dimensions as
 * localScale. Meshes are shared, while AddShape makes a new material per call. RegisterBurst works
 * later than the rest: it stores a builder that creates the emitter when the template is
 * instantiated.
 */
#include "bonus/templates/template_looks.h"

#include "platform/render/particle_emitter.h"
#include "platform/render/material.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/templates.h"

namespace Game::BonusLooks {

// Built on the first call and kept from then on. Its users share it, so a changed shape needs a
// mesh of its own, as BlockStandingOnOrigin makes.
const platform::MeshRef& UnitBox() {
    static const platform::MeshRef mesh = platform::Share(platform::MakeBox(glm::vec3(1.0f)));
    return mesh;
}

const platform::MeshRef& UnitCylinder() {
    // Radius 0.5 makes the diameter 1, so an x or z scale reads directly as a width.
    static const platform::MeshRef mesh =
        platform::Share(platform::MakeCylinder(0.5f, 1.0f, 16, platform::MeshShading::Smooth));
    return mesh;
}

platform::MeshRenderer& AddShape(platform::Scene& scene, platform::Transform& parent, const std::string& name,
                                 const platform::MeshRef& mesh, const glm::vec4& color,
                                 const glm::vec3& localPosition, const glm::vec3& localScale) {
    platform::GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(localPosition);
    object.transform().SetLocalScale(localScale);
    return object.AddComponent<platform::MeshRenderer>(
        mesh, std::vector<platform::MaterialRef>{platform::MakeMaterial(name, color)});
}

platform::TextLabel& AddLabel(platform::Scene& scene, platform::Transform& parent, const std::string& name,
                              const std::string& text, const glm::vec3& localPosition, float fontSize) {
    platform::GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(localPosition);
    auto& label = object.AddComponent<platform::TextLabel>(text);
    label.fontSize = fontSize;
    label.color = kWhite;
    label.outlineColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.85f);
    return label;
}

void RegisterBurst(const std::string& name, const glm::vec4& color, int count, float lift) {
    platform::ParticleEmitterSettings settings;
    // The limit equals the burst count, so the whole burst fits; with a rate of 0 nothing follows
    // it.
    settings.maxParticles = count;
    settings.duration = 0.3f;
    settings.loop = false;
    settings.playOnEnable = false;
    settings.ratePerSecond = 0.0f;
    settings.burstCount = count;
    settings.lifetimeMin = 0.3f;
    settings.lifetimeMax = 0.5f;
    settings.speedMin = 3.0f;
    settings.speedMax = 7.0f;
    settings.spreadAngle = 70.0f;
    settings.startColor = color;
    // Keeping the colour and dropping alpha to 0 fades the chunks without shifting their hue.
    settings.endColor = glm::vec4(glm::vec3(color), 0.0f);
    settings.shape = platform::ParticleShape::Square;
    // Chunks that light up what is behind them, after a flash as wide as a piece.
    settings.glow = 0.45f;
    settings.sizeMin = 0.25f;
    settings.sizeMax = 0.5f;
    settings.flashSize = 2.5f;
    settings.flashSeconds = 0.2f;
    platform::Templates::Register(
        name,
        [settings, lift, name](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
            platform::GameObject& root = scene.CreateGameObject(name, parent);
            platform::GameObject& object = scene.CreateGameObject("Emitter", &root.transform());
            // The lift sits on the child, so the root stays at the position where the effect is
            // played.
            object.transform().SetLocalPosition(glm::vec3(0.0f, lift, 0.0f));
            object.AddComponent<platform::ParticleEmitter>(settings).SetHideWhenFinished(true);
            return root;
        });
}

}  // namespace Game::BonusLooks
