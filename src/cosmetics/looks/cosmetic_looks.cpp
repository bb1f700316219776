/*
 * Turns catalogue entries into named scene templates and store pictures. RegisterCosmeticTemplates
 * walks the costumes and accessories and hands over builders; the objects are put together when a
 * builder runs. A builder first prepares the look's parts (name, mesh, material), then adds them
 * as visuals, and worn costumes gain rings and a trail on top. Builders hold shared pointers to
 * their catalogue entry, because the prepared parts point back into it for positions, scales and
 * rotations.
 */
#include "cosmetics/looks/cosmetic_looks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "cosmetics/objects/cosmetic_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_library.h"
#include "platform/scene/templates.h"
#include "track/helpers/track_object_parts.h"

namespace Game {
namespace {

// Shared by silhouette parts, the silhouette ball and the silhouette picture, so that all three
// match.
constexpr glm::vec4 kSilhouetteColor{0.12f, 0.13f, 0.18f, 1.0f};
constexpr glm::vec4 kPlainBallColor{0.2f, 0.55f, 1.0f, 1.0f};
// The store shows an accessory 1.2 times larger, one unit up: its ball is moved back down.
constexpr float kAccessoryPreviewScale = 1.2f;
constexpr float kAccessoryPreviewLift = 1.0f;
// A flat streak on the road behind the ball.
constexpr glm::vec3 kTrailScale{0.22f, 0.03f, 1.1f};

// Sphere leaves the switch and shares the final return, which also covers a value outside the
// enum.
const platform::MeshRef& MeshOf(CosmeticShape shape) {
    switch (shape) {
        case CosmeticShape::Box: return TrackParts::UnitBox();
        case CosmeticShape::Cylinder: return TrackParts::UnitCylinder(24);
        case CosmeticShape::Sphere: break;
    }
    return TrackParts::UnitSphere();
}

// Builds the name a shared material is asked for by, so it has to differ whenever the colours do.
// Channels are rounded to steps of 1/255: colour (0.2, 0.55, 1, 1) without emission gives
// "Cosmetic_51_140_255_255_0_0_0". Colours closer than one step can get the same name.
std::string ColourName(const glm::vec4& color, const glm::vec3& emission) {
    std::string name = "Cosmetic";
    for (int i = 0; i < 4; ++i) name += "_" + std::to_string(static_cast<int>(std::lround(color[i] * 255.0f)));
    for (int i = 0; i < 3; ++i) name += "_" + std::to_string(static_cast<int>(std::lround(emission[i] * 255.0f)));
    return name;
}

// A silhouette ignores the part's colour and emission, leaving just its shape. Otherwise a part
// gets the glow material if its emission is not exactly zero.
platform::MaterialRef PartMaterial(const CosmeticPart& part, bool silhouette) {
    if (silhouette) return TrackParts::SharedMaterial("CosmeticSilhouette", kSilhouetteColor);
    if (part.emission == glm::vec3(0.0f)) return TrackParts::SharedMaterial(ColourName(part.color, part.emission), part.color);
    return TrackParts::SharedGlowMaterial(ColourName(part.color, part.emission), part.color, part.emission);
}

platform::GameObject& PlainBall(platform::Scene& scene, platform::Transform& parent, bool silhouette) {
    return TrackParts::AddVisual(scene, parent, "Ball", TrackParts::UnitSphere(),
                                 silhouette ? TrackParts::SharedMaterial("CosmeticSilhouette", kSilhouetteColor)
                                            : TrackParts::SharedMaterial("CosmeticPlainBall", kPlainBallColor),
                                 glm::vec3(0.0f), glm::vec3(1.0f));
}

// A thin ring around the ball's middle, a little wider for each later ring.
platform::GameObject& Ring(platform::Scene& scene, platform::Transform& parent, const CostumeData& costume, int k) {
    // The ball is 1 across, so the first ring (k = 0) stands 0.09 clear of it on each side, and
    // each later ring is 0.1 wider.
    const float diameter = 1.18f + 0.1f * static_cast<float>(k);
    // The tilt cycles through -12, 0 and 12 degrees while the turn grows by 40, so neighbouring
    // rings do not lie in one plane. For k = 4 the diameter is 1.58, the tilt 0 and the turn 160.
    const glm::vec3 tilt{12.0f * static_cast<float>(k % 3) - 12.0f, 40.0f * static_cast<float>(k), 0.0f};
    // The name uses a flat 0.3 emission while the real glow is 0.3 times the ring colour. That
    // still tells materials apart, because the glow follows from the ring colour, which is in the
    // name too.
    return TrackParts::AddVisual(scene, parent, "EvolutionRing" + std::to_string(k + 1), TrackParts::UnitCylinder(32),
                                 TrackParts::SharedGlowMaterial(ColourName(costume.ringColor, glm::vec3(0.3f)),
                                                                costume.ringColor, glm::vec3(0.3f) * glm::vec3(costume.ringColor)),
                                 glm::vec3(0.0f), glm::vec3(diameter, 0.03f, diameter), tilt);
}

platform::GameObject& BuildWornCostume(platform::Scene& scene, platform::Transform* parent, const CostumeData& costume) {
    platform::GameObject& root = BuildCosmeticLook(scene, parent, CosmeticTemplateNames::Worn(costume.cosmeticName),
                                                   costume.look, false);
    // The component is filled in here as the pieces are made: rings go in from narrowest to
    // widest, so index k holds "EvolutionRing" k + 1. A ring count of zero leaves the list empty.
    auto& object = root.AddComponent<CostumeObject>();
    for (int k = 0; k < costume.ringCount; ++k) object.evolationRing.emplace_back(&Ring(scene, root.transform(), costume, k));
    // The trail colour's alpha is cut to 0.6 of its value, and the same product goes into both
    // name and material so that the two agree. The streak lies 0.04 above the ball's lowest point
    // and 0.9 behind its centre.
    platform::GameObject& trail = TrackParts::AddVisual(
        scene, root.transform(), "Trail", TrackParts::UnitSphere(),
        TrackParts::SharedMaterial(ColourName(costume.trailColor * glm::vec4(1, 1, 1, 0.6f), glm::vec3(0.0f)),
                                   costume.trailColor * glm::vec4(1, 1, 1, 0.6f)),
        glm::vec3(0.0f, -0.46f, -0.9f), kTrailScale);
    object.trailTransform.Reset(&trail);
    // Starts equal to the scale the trail was built with, so the component's target and the object
    // agree at first.
    object.targetTrailScale = kTrailScale;
    return root;
}

platform::GameObject& BuildWornAccessory(platform::Scene& scene, platform::Transform* parent,
                                         const AccessoryData& accessory) {
    platform::GameObject& root = BuildCosmeticLook(scene, parent, CosmeticTemplateNames::Worn(accessory.cosmeticName),
                                                   accessory.look, false);
    root.AddComponent<AccessoryObject>();
    return root;
}

// Builds root, then "Model", then the ball and the look below it. The offset for accessories goes
// on "Model", which leaves the root's own transform free for whoever places the preview.
platform::GameObject& BuildPreview(platform::Scene& scene, platform::Transform* parent, const CosmeticData& data,
                                   bool silhouette) {
    const std::string name = silhouette ? CosmeticTemplateNames::Silhouette(data.cosmeticName)
                                        : CosmeticTemplateNames::Shop(data.cosmeticName);
    platform::GameObject& root = scene.CreateGameObject(name, parent);
    platform::GameObject& model = scene.CreateGameObject("Model", &root.transform());
    if (data.Kind() == CosmeticKind::Accessory) {
        // The offset lies inside the enlarged preview, so it is divided by the scale: 1 / 1.2 is
        // about 0.83, which becomes one full unit again once enlarged 1.2 times.
        model.transform().SetLocalPosition(glm::vec3(0.0f, -kAccessoryPreviewLift / kAccessoryPreviewScale, 0.0f));
    }
    PlainBall(scene, model.transform(), silhouette);
    BuildCosmeticLook(scene, &model.transform(), "Look", data.look, silhouette);
    return root;
}

// A look's parts with their names, meshes and materials worked out, so that a template built
// many times (a pickup's look, once per pickup of a level) works them out once.
struct PreparedPart {
    std::string name;
    platform::MeshRef mesh;
    platform::MaterialRef material;
    // Points into the look the part was prepared from. That look must stay alive, with its part
    // list unchanged, for as long as the prepared parts are used.
    const CosmeticPart* part;
};

// Parts are numbered from 1 in catalogue order: "Part1", "Part2" and so on. The result borrows
// from `look`, so a temporary look must not be passed if the result is kept.
std::vector<PreparedPart> PrepareLook(const CosmeticLook& look, bool silhouette) {
    std::vector<PreparedPart> prepared;
    int index = 0;
    for (const CosmeticPart& part : look.parts) {
        prepared.push_back(
            PreparedPart{"Part" + std::to_string(++index), MeshOf(part.shape), PartMaterial(part, silhouette), &part});
    }
    return prepared;
}

platform::GameObject& BuildPreparedLook(platform::Scene& scene, platform::Transform* parent, const std::string& name,
                                        const std::vector<PreparedPart>& parts) {
    platform::GameObject& root = scene.CreateGameObject(name, parent);
    for (const PreparedPart& prepared : parts) {
        TrackParts::AddVisual(scene, root.transform(), prepared.name, prepared.mesh, prepared.material,
                              prepared.part->position, prepared.part->scale, prepared.part->rotation);
    }
    return root;
}

// A pickup's look (built once per pickup of a level): a look of one part is that part itself,
// named as the look and placed as the part under `parent`. It draws the same as the part under a
// root at the parent's origin, with one object fewer; its controller leaves it where it is built.
platform::GameObject& BuildPreparedPickupLook(platform::Scene& scene, platform::Transform* parent,
                                              const std::string& name, const std::vector<PreparedPart>& parts) {
    // AddVisual takes its parent by reference, so a look built without a parent needs a root
    // object of its own. An empty look also goes this way and yields a bare root.
    if (parts.size() != 1 || !parent) return BuildPreparedLook(scene, parent, name, parts);
    const PreparedPart& prepared = parts.front();
    return TrackParts::AddVisual(scene, *parent, name, prepared.mesh, prepared.material, prepared.part->position,
                                 prepared.part->scale, prepared.part->rotation);
}

// A disc of `color` with a lighter spot, on a clear square.
platform::TextureImage DiscPicture(const glm::vec4& color, bool outline) {
    constexpr int kSize = 64;
    platform::TextureImage image;
    image.width = image.height = kSize;
    // Zero in all four channels means fully transparent, so the pixels skipped below stay clear.
    image.rgba.assign(static_cast<size_t>(kSize * kSize * 4), 0);
    // Moves each channel 45 percent of the way to white: 0.2 becomes 0.2 * 0.55 + 0.45 = 0.56.
    const glm::vec4 light = glm::mix(color, glm::vec4(1.0f), 0.45f);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Adding 0.5 samples pixel centres, which keeps the disc symmetric: columns 0 and 63
            // give about -0.492 and +0.492.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A radius of 0.46 is about 29 of the 32 pixels to the edge, which leaves a clear
            // margin.
            if (r > 0.46f) continue;
            // The outline keeps radii from 0.40 to 0.46, a band a little under 4 pixels wide.
            if (outline && r < 0.40f) continue;
            // The spot sits off centre towards pixel (0, 0). Its farthest point is about 0.33 from
            // the middle, so it lies wholly within the disc.
            const float spot = std::hypot(dx + 0.15f, dy + 0.15f);
            const glm::vec4 pixel = spot < 0.12f && !outline ? light : color;
            // Alpha is held to at least 0.5, so an icon colour authored as nearly transparent
            // still gives a visible picture.
            image.SetPixel(x, y, glm::vec4(glm::vec3(pixel), std::max(pixel.a, 0.5f)));
        }
    }
    return image;
}

// Drawn when the store first shows them (never in a headless run).
void RegisterPictures(const CosmeticData& data) {
    // Copied out so that the drawing functions, which run later, own the colour and do not depend
    // on the `data` reference.
    const glm::vec4 icon = data.look.iconColor;
    platform::TextureLibrary::RegisterDrawn(data.cosmeticSprite, [icon] { return DiscPicture(icon, false); });
    platform::TextureLibrary::RegisterDrawn(data.siluetSprite, [] { return DiscPicture(kSilhouetteColor, false); });
    platform::TextureLibrary::RegisterDrawn(data.outlineSprite, [icon] { return DiscPicture(icon, true); });
}

// The name is tested before the builder is handed over, so the first builder for a name stays and
// a later one is dropped.
void RegisterOnce(const std::string& name, platform::TemplateBuilder builder) {
    if (!platform::Templates::Has(name)) platform::Templates::Register(name, std::move(builder));
}

// The templates and pictures every cosmetic has; `data` is kept alive by the builders.
void RegisterCommon(const std::shared_ptr<const CosmeticData>& data) {
    RegisterOnce(data->shopBlueprint, [data](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
        return BuildPreview(scene, parent, *data, false);
    });
    RegisterOnce(data->siluetShopBlueprint,
                 [data](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                     return BuildPreview(scene, parent, *data, true);
                 });
    RegisterPictures(*data);
}

}  // namespace

platform::GameObject& BuildCosmeticLook(platform::Scene& scene, platform::Transform* parent, const std::string& name,
                                        const CosmeticLook& look, bool silhouette) {
    // The prepared parts live until the end of this full expression, which covers the whole build.
    return BuildPreparedLook(scene, parent, name, PrepareLook(look, silhouette));
}

void RegisterCosmeticTemplates(const CosmeticResources& resources) {
    for (const auto& costume : resources.Costumes().costumeDataList) {
        // Each builder captures a copy of the shared pointer and not the loop's reference, so it
        // keeps its entry alive after this function returns.
        RegisterOnce(costume->cosmeticBlueprint,
                     [costume](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                         return BuildWornCostume(scene, parent, *costume);
                     });
        if (!costume->collectableParticleBlueprint.empty()) {
            // Prepared at its first build (materials are made in the order they are first used).
            auto prepared = std::make_shared<std::optional<std::vector<PreparedPart>>>();
            // The cache sits behind a shared pointer so that copies of the builder use one result,
            // and the optional tells "not prepared yet" from a look with no parts. The captured
            // costume keeps alive the look that the cached parts point into.
            RegisterOnce(costume->collectableParticleBlueprint,
                         [costume, prepared](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                             if (!*prepared) *prepared = PrepareLook(costume->collectableLook, false);
                             return BuildPreparedPickupLook(scene, parent, costume->collectableParticleBlueprint,
                                                            **prepared);
                         });
        }
        RegisterCommon(costume);
    }
    // Accessories follow the same pattern as costumes but have no collectable template.
    for (const auto& accessory : resources.Accessories().accessoryDataList) {
        RegisterOnce(accessory->cosmeticBlueprint,
                     [accessory](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                         return BuildWornAccessory(scene, parent, *accessory);
                     });
        RegisterCommon(accessory);
    }
}

}  // namespace Game
