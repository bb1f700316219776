#pragma once
// Building blocks of the track objects' templates: shared low-poly meshes, flat-coloured
// materials, visuals, the trigger volume with its PlayerDetector, and solid blocks.
// Sizes and positions are in the parent's local space, world units; a track object's root
// faces along the track (+z forward, +x to the track's right, +y up).

#include <string>

#include <glm/glm.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"
#include "platform/spline/spline_positioner.h"
#include "track/detection/player_detector.h"

namespace Game::TrackParts {

// Meshes of unit size, shared by every object that uses them: a box of edge 1, a cylinder
// of radius 0.5 and height 1 along y (`segments` sides), a sphere of radius 0.5.
const platform::MeshRef& UnitBox();
const platform::MeshRef& UnitCylinder(int segments = 12);
const platform::MeshRef& UnitSphere();

// A wedge `width` wide (x centred), rising from height 0 at z = 0 to `height` at z = `length`,
// with flat faces; one mesh per size, shared.
const platform::MeshRef& WedgeMesh(float width, float height, float length);

// The shared material of a colour name (one per name per process).
platform::MaterialRef SharedMaterial(const std::string& name, const glm::vec4& color);
// The same for solids (boxes, wedges): faces with darkened edges, so their shape reads.
platform::MaterialRef SharedSolidMaterial(const std::string& name, const glm::vec4& color);
// The same with an emission colour (glowing pads).
platform::MaterialRef SharedGlowMaterial(const std::string& name, const glm::vec4& color,
                                         const glm::vec3& emission);

// A child object drawing `mesh` with `material`, at `localPosition`, scaled by `size`.
platform::GameObject& AddVisual(platform::Scene& scene, platform::Transform& parent, const std::string& name,
                                const platform::MeshRef& mesh, const platform::MaterialRef& material,
                                const glm::vec3& localPosition, const glm::vec3& size,
                                const glm::vec3& eulerDegrees = glm::vec3(0.0f));

// A child object with a box trigger of `size` centred at `localCentre` and a PlayerDetector
// placed on the track by `positioner` (may be null).
PlayerDetector& AddDetector(platform::Scene& scene, platform::Transform& parent, const glm::vec3& localCentre,
                            const glm::vec3& size, platform::SplinePositioner* positioner);

// A static solid box collider of `size` centred at `localCentre` on a new child object.
platform::GameObject& AddSolidBox(platform::Scene& scene, platform::Transform& parent,
                                  const std::string& name, const glm::vec3& localCentre,
                                  const glm::vec3& size);

}  // namespace Game::TrackParts
