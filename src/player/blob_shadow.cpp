#include "player/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/texture_library.h"

namespace Game {

namespace {

constexpr int kTextureSize = 64;

// Alpha falls from full in the middle to nothing at the rim (smooth, so no hard edge).
platform::TextureImage ShadowPicture() {
    platform::TextureImage image;
    image.width = kTextureSize;
    image.height = kTextureSize;
    image.rgba.assign(static_cast<size_t>(kTextureSize) * kTextureSize * 4, 255);
    const float half = static_cast<float>(kTextureSize) * 0.5f;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float t = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.75f) / 0.2f, 0.0f, 1.0f);
            const float alpha = 1.0f - t * t * (3.0f - 2.0f * t);
            image.SetPixel(x, y, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    return image;
}

// Drawn when a shadow is first drawn (never in a headless run).
void RegisterShadowTexture() {
    if (platform::TextureLibrary::Has(BlobShadow::kTextureName)) return;
    platform::TextureLibrary::RegisterDrawn(BlobShadow::kTextureName, ShadowPicture);
}

// A flat disc of radius 1 facing up (no rim faces: seen edge-on they would take the
// texture's smallest, half-dark mipmap and draw a dotted ring).
const platform::MeshRef& ShadowDiscMesh() {
    static const platform::MeshRef mesh = [] {
        constexpr int kSegments = 24;
        constexpr float kRise = 0.005f;  // as high as the disc it replaced
        platform::Mesh disc;
        disc.name = "ShadowDisc";
        disc.BeginSubMesh();
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        const uint32_t centre = disc.AddVertex(glm::vec3(0.0f, kRise, 0.0f), up, {0.5f, 0.5f});
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / kSegments;
            const glm::vec3 d(std::sin(angle), 0.0f, std::cos(angle));
            disc.AddVertex(d + glm::vec3(0.0f, kRise, 0.0f), up, {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z});
        }
        for (uint32_t i = 0; i < kSegments; ++i) disc.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
        disc.MarkChanged();
        return platform::Share(std::move(disc));
    }();
    return mesh;
}

const platform::MaterialRef& ShadowMaterial() {
    static const platform::MaterialRef material = [] {
        platform::MaterialRef made = platform::MakeMaterial("BlobShadow", glm::vec4(0.03f, 0.03f, 0.10f, 0.6f));
        made->texture = BlobShadow::kTextureName;
        made->unlit = true;  // a shade on the road, not a lit surface
        return made;
    }();
    return material;
}

}  // namespace

void BlobShadow::LateUpdate() {
    if (!visual) return;
    const float radius = visual->localScale().x * kRadiusOverBall;
    transform().SetLocalScale(glm::vec3(radius, 1.0f, radius));
    transform().SetLocalPosition(glm::vec3(0.0f, kLift, 0.0f));
}

BlobShadow& AddBlobShadow(platform::Scene& scene, platform::Transform& ball, platform::Transform& visual) {
    RegisterShadowTexture();
    platform::GameObject& object = scene.CreateGameObject("BlobShadow", &ball);
    object.AddComponent<platform::MeshRenderer>(ShadowDiscMesh(), std::vector<platform::MaterialRef>{ShadowMaterial()});
    BlobShadow& shadow = object.AddComponent<BlobShadow>();
    shadow.visual = &visual;
    return shadow;
}

}  // namespace Game
