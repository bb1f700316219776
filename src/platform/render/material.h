#pragma once
// Material: how a surface is drawn (colour, optional texture by name, emission). Shared by
// reference: renderers hold a std::shared_ptr<Material>, so a look change reaches every
// renderer that uses the material (MeshRenderer::InstanceMaterial gives one renderer a
// copy of its own).
//
// Colours are RGBA in 0..1 as they appear on screen under full white light; alpha below 1
// draws the surface blended (after the opaque ones, back to front).

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace platform {

struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    std::string texture;           // TextureLibrary name; empty: no texture
    glm::vec2 textureScale{1.0f};  // texture repeats per mesh UV unit
    glm::vec2 textureOffset{0.0f};
    glm::vec3 emission{0.0f};  // added after lighting, so 1 is fully lit
    float specular = 0.0f;     // strength of a glossy highlight (0 = matte)
    bool unlit = false;        // colour and texture only: no light, no rim (fog applies)
    // Darkens the border of every face by up to this share (0 = none, 1 = black rims), so a
    // box or a ramp reads as a solid with edges. Faces are told apart by the mesh's UVs, which
    // must run 0..1 across each face (boxes, wedges, cylinder sides).
    float edgeShade = 0.0f;
    // Sky materials: the gradient from the horizon to the top of the sky.
    glm::vec4 skyTopColor{0.35f, 0.6f, 0.95f, 1.0f};
    glm::vec4 skyHorizonColor{0.85f, 0.92f, 1.0f, 1.0f};
    // Named vector properties for effects (e.g. "_SphereCenter", a world position).
    std::map<std::string, glm::vec4> vectors;

    void SetVector(const std::string& property, const glm::vec4& value) { vectors[property] = value; }
    // The property's value, or `fallback` when it was never set.
    glm::vec4 GetVector(const std::string& property, const glm::vec4& fallback = glm::vec4(0.0f)) const {
        const auto found = vectors.find(property);
        return found == vectors.end() ? fallback : found->second;
    }
    bool HasVector(const std::string& property) const { return vectors.count(property) != 0; }
};

using MaterialRef = std::shared_ptr<Material>;

// The edge shade of solid track pieces (ramps, obstacles, wall blocks).
inline constexpr float kSolidEdgeShade = 0.35f;

// A new shared material of one colour.
inline MaterialRef MakeMaterial(std::string name, const glm::vec4& color) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    return material;
}

}  // namespace platform
