#pragma once
// Shapes, materials and effects shared by the bonus stage's templates (internal).

#include <string>

#include <glm/glm.hpp>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/text_label.h"
#include "platform/scene/scene.h"

namespace Game::BonusLooks {

inline constexpr float kRoadWidth = 8.0f;
inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
inline constexpr glm::vec4 kDark{0.18f, 0.2f, 0.26f, 1.0f};

// A unit box (edges 1) and a unit cylinder (radius 0.5, height 1), centred on the origin.
const platform::MeshRef& UnitBox();
const platform::MeshRef& UnitCylinder();

// A child of `parent` drawing `mesh` with one material of `color`, at `localPosition` with
// `localScale`.
platform::MeshRenderer& AddShape(platform::Scene& scene, platform::Transform& parent, const std::string& name,
                                 const platform::MeshRef& mesh, const glm::vec4& color,
                                 const glm::vec3& localPosition, const glm::vec3& localScale);

// A world-space label child of `parent`.
platform::TextLabel& AddLabel(platform::Scene& scene, platform::Transform& parent, const std::string& name,
                              const std::string& text, const glm::vec3& localPosition, float fontSize);

// Registers a one-shot burst effect template (a ParticleEmitter that hides itself when done),
// played through the stage's BonusEffects.
void RegisterBurst(const std::string& name, const glm::vec4& color, int count, float lift);

}  // namespace Game::BonusLooks
