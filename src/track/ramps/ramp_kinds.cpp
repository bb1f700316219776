/*
 * Builds four kinds of level object: ramps, drops, raised decks and rail stretches. For each kind
 * RegisterRampKinds registers a config struct, a reader that fills it from the level's values and
 * a builder that turns it, with the placement, into a GameObject under the build's parent. Ramps
 * and drops start as template instances whose slope and detector are then resized, so their
 * templates must be registered before one is built. Decks and rails have no template: RoadStretch
 * samples frames along the road, and meshes, boxes and trigger zones are laid on those frames.
 */
#include "track/ramps/ramp_kinds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/road_mesh.h"
#include "platform/scene/templates.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/track_object_parts.h"
#include "track/ramps/railway.h"
#include "track/ramps/railway_zone.h"
#include "track/ramps/ramp.h"
#include "track/ramps/ramp_down.h"
#include "track/ramps/ramp_templates.h"
#include "track/triggers/fail_trigger.h"

namespace Game {
namespace {

using Content::LevelObjectBuild;
using Content::LevelValues;
using platform::GameObject;
using platform::Transform;
using RV = RampTemplateValues;
using KV = RailKindValues;

struct RampConfig {
    float jumpForce = RV::kDefaultJumpForce;
    float targetHeight = 0.0f;
    // The flags choose the side range the ball keeps in flight. center counts only when left and
    // right are both off: it then selects the middle range instead of the full one.
    bool left = true, right = true, center = true;
    bool ignoreCurrentPlayerHeight = false;
    // Object name of the drop that ends this ramp's zero-force jumps. It has to equal the "name"
    // given to a drop in the same level; empty means no pair is asked for.
    std::string drop;
    float width = RV::kRampWidth;
};

struct DropConfig {
    float targetHeight = 0.0f;
    bool left = true, right = true;
    std::string name;
    float width = RV::kDropWidth;
};

struct DeckConfig {
    // Has no usable default: ReadDeck demands it from the level, unlike the width.
    float length = 0.0f;
    float width = RV::kDropWidth;
};

struct RailsConfig {
    float length = 20.0f;
    // Distance from the centre line to each rail, not from rail to rail: 1.2 puts the rails 2.4
    // apart.
    float spacing = 1.2f;
};

void ReadRamp(LevelValues& values, RampConfig& config) {
    // An explicit 0 differs from leaving the value out: 0 makes the ramp size its jump from
    // targetHeight, while a missing value takes the default force.
    config.jumpForce = values.Number("jumpForce", RV::kDefaultJumpForce, 0.0f, 20.0f);
    config.targetHeight = values.Number("targetHeight", 0.0f, 0.0f, 10.0f);
    config.left = values.Bool("left", true);
    config.right = values.Bool("right", true);
    config.center = values.Bool("center", true);
    config.ignoreCurrentPlayerHeight = values.Bool("ignoreCurrentPlayerHeight", false);
    config.drop = values.Text("drop", "");
    config.width = values.Number("width", RV::kRampWidth, 1.0f, 8.0f);
}

void ReadDrop(LevelValues& values, DropConfig& config) {
    config.targetHeight = values.Number("targetHeight", 0.0f, 0.0f, 10.0f);
    config.left = values.Bool("left", true);
    config.right = values.Bool("right", true);
    config.name = values.Text("name", "");
    config.width = values.Number("width", RV::kDropWidth, 1.0f, 8.0f);
}

void ReadDeck(LevelValues& values, DeckConfig& config) {
    config.length = values.RequiredNumber("length", 2.0f, 400.0f);
    config.width = values.Number("width", RV::kDropWidth, 1.0f, 8.0f);
}

void ReadRails(LevelValues& values, RailsConfig& config) {
    config.length = values.Number("length", 20.0f, 4.0f, 200.0f);
    config.spacing = values.Number("spacing", 1.2f, 0.4f, 2.0f);
}

// Turns a missing template into a fatal error that names it, so the builders can use the returned
// reference without a null check.
GameObject& Instantiate(const char* templateName, Transform& parent) {
    GameObject* root = platform::Templates::Instantiate(templateName, &parent);
    if (!root) throw platform::FatalError(std::string("the template ") + templateName + " is missing");
    return *root;
}

// Scales a template part across the track (x) to `width` from `templateWidth`.
void Widen(GameObject& root, const char* childName, float width, float templateWidth) {
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() != childName) continue;
        glm::vec3 scale = child->localScale();
        // Multiplies the scale the template already has, so a part asked for at templateWidth
        // stays as it was and one asked for at twice that width doubles. A second call on the same
        // object would compound.
        scale.x *= width / templateWidth;
        child->SetLocalScale(scale);
    }
}

// Sets the width of the detector boxes outright, keeping their height and depth. A box counts only
// if a PlayerDetector sits on the same object, which leaves solid colliders at their template
// size.
void SetDetectorWidth(GameObject& root, float width) {
    for (auto* box : root.GetComponentsInChildren<platform::BoxCollider>(true)) {
        if (!box->GetComponent<PlayerDetector>()) continue;
        glm::vec3 size = box->size();
        size.x = width;
        box->SetSize(size);
    }
}

GameObject& BuildRampKind(const LevelObjectBuild& build, const RampConfig& config) {
    GameObject& root = Instantiate(RampTemplateNames::kRamp, build.parent);
    TrackParts::AttachToTrack(root, build.PlaceOnRoad(root));
    auto& ramp = *root.GetComponent<Ramp>();
    ramp.jumpForce = config.jumpForce;
    ramp.targetHeight = config.targetHeight;
    ramp.left = config.left;
    ramp.right = config.right;
    ramp.center = config.center;
    ramp.ignoreCurrentPlayerHeight = config.ignoreCurrentPlayerHeight;
    ramp.pairedDropName = config.drop;
    Widen(root, "Slope", config.width, RV::kRampWidth);
    // The trigger has to follow the visible slope, or a ball could roll up a widened ramp's edge
    // without being thrown.
    SetDetectorWidth(root, config.width);
    return root;
}

GameObject& BuildDrop(const LevelObjectBuild& build, const DropConfig& config) {
    GameObject& root = Instantiate(RampTemplateNames::kRampDown, build.parent);
    // Ramps find their paired drop by object name, so the level's name goes on the root itself.
    // Without one the instance keeps the name it was created with.
    if (!config.name.empty()) root.SetName(config.name);
    TrackParts::AttachToTrack(root, build.PlaceOnRoad(root));
    auto& drop = *root.GetComponent<RampDown>();
    drop.targetHeight = config.targetHeight;
    drop.left = config.left;
    drop.right = config.right;
    // The slope reaches from the drop's own height down to where it lets the ball fall to.
    const float fall = std::max(0.1f, build.placement.height - config.targetHeight);
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() != "Slope") continue;
        // The wedge is rebuilt rather than scaled because its height depends on the placement. A
        // drop at height 3 with targetHeight 1 gets fall 2; a drop placed no higher than its
        // target still gets 0.1, so the wedge never becomes flat.
        child->gameObject().GetComponent<platform::MeshRenderer>()->SetMesh(
            TrackParts::WedgeMesh(config.width, fall, RV::kDropLength));
        // Lowering the child by fall puts it at the landing height: in the example of height 3 and
        // fall 2, that is 1 above the road.
        child->SetLocalPosition({0.0f, -fall, RV::kDropLength});
    }
    SetDetectorWidth(root, config.width);
    return root;
}

// The road's frames from the placement's start to `length` further on, every `spacing`
// units (the last one exactly at the end), each lifted by the placement's height and given
// in `space`'s local coordinates.
struct StretchFrame {
    glm::vec3 position;
    glm::vec3 forward;
    glm::vec3 up;
    glm::vec3 right;
};

// Returns at least one frame, because each pass stores its frame before testing for the end;
// callers may therefore use front() and back() freely. spacing must be positive or the walk would
// not advance.
std::vector<StretchFrame> RoadStretch(const LevelObjectBuild& build, float length, float spacing,
                                      const Transform& space) {
    const platform::SplinePath& path = build.road.path();
    // A distance in the placement wins over a fraction; with neither, the stretch starts at the
    // beginning of the road.
    const float start = build.placement.distance
                            ? *build.placement.distance
                            : path.DistanceAtFraction(build.placement.fraction.value_or(0.0));
    // A stretch that would run past the end of the road is cut there, so it can come out shorter
    // than asked.
    const float end = std::min(path.length(), start + length);
    const glm::quat toLocal = glm::inverse(space.rotation());
    std::vector<StretchFrame> frames;
    platform::SplineCursor cursor;
    // Clamping to end makes the last step land on it exactly, which also ends the loop. From 10
    // with length 4 and spacing 1.5 the samples are 10, 11.5, 13 and 14.
    for (float d = start;; d = std::min(end, d + spacing)) {
        const platform::SplineSample s = path.EvaluateAtDistance(d, cursor);
        const glm::vec3 world = s.position + s.right * build.placement.side + s.up * build.placement.height;
        frames.push_back(
            {space.InverseTransformPoint(world), toLocal * s.forward, toLocal * s.up, toLocal * s.right});
        // Directions are only rotated into local space, while the position goes through the full
        // inverse transform.
        if (d >= end) break;
    }
    return frames;
}

platform::MeshRef RibbonMesh(const std::vector<StretchFrame>& frames, float sideShift,
                             const platform::RoadMeshOptions& options, const std::string& name) {
    std::vector<platform::RoadPathPoint> points;
    points.reserve(frames.size());
    // Each point shifts along its own frame's right vector, so a shifted ribbon keeps its distance
    // from the centre line through bends.
    for (const StretchFrame& f : frames) points.push_back({f.position + f.right * sideShift, f.right, f.up});
    auto mesh = std::make_shared<platform::Mesh>(platform::BuildRoadMesh(points, options));
    mesh->name = name;
    return mesh;
}

// A child box of `size` lying between two frames (its top `topOffset` below their line).
GameObject& AddSegmentBox(platform::Scene& scene, Transform& parent, const std::string& name,
                          const StretchFrame& a, const StretchFrame& b, float widthAcross, float thickness,
                          float topOffset, bool trigger) {
    GameObject& object = scene.CreateGameObject(name, &parent);
    const glm::vec3 along = b.position - a.position;
    const float length = glm::length(along);
    const glm::vec3 up = glm::normalize(a.up + b.up);
    // The centre lies half a thickness below the wanted top. With thickness 0.2 and topOffset 0 it
    // is 0.1 down, leaving the top level with the frames' midpoint.
    object.transform().SetLocalPosition((a.position + b.position) * 0.5f -
                                        up * (topOffset + thickness * 0.5f));
    object.transform().SetLocalRotation(
        platform::LookRotation(length > 0.0f ? along / length : a.forward, up));
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetIsTrigger(trigger);
    // The extra 0.05 lengthens the box by 0.025 at both ends, so consecutive segments overlap
    // slightly instead of leaving a seam.
    box.SetSize({widthAcross, thickness, length + 0.05f});
    return object;
}

// The root is not moved to the placement: the frames already hold it, expressed in the root's
// local space, so the mesh vertices carry the position.
GameObject& BuildDeck(const LevelObjectBuild& build, const DeckConfig& config) {
    GameObject& root = build.scene.CreateGameObject("Deck", &build.parent);
    const std::vector<StretchFrame> frames = RoadStretch(build, config.length, 1.5f, root.transform());
    platform::RoadMeshOptions options;
    options.width = config.width;
    // Thickness equals the height above the road, so a deck raised by 2 is 2 thick; low decks keep
    // at least 0.3.
    options.thickness = std::max(0.3f, build.placement.height);
    root.AddComponent<platform::MeshRenderer>(
        RibbonMesh(frames, 0.0f, options, "Deck"),
        std::vector<platform::MaterialRef>{
            TrackParts::SharedMaterial("DeckSurface", {0.93f, 0.9f, 0.84f, 1.0f}),
            TrackParts::SharedSolidMaterial("DeckSide", {0.55f, 0.5f, 0.62f, 1.0f})});
    return root;
}

PlayerDetector& AddZone(platform::Scene& scene, Transform& parent, const StretchFrame& frame, bool isEnter) {
    GameObject& zoneObject = scene.CreateGameObject(isEnter ? "RailEntry" : "RailExit", &parent);
    zoneObject.transform().SetLocalPosition(frame.position);
    zoneObject.transform().SetLocalRotation(platform::LookRotation(frame.forward, frame.up));
    PlayerDetector& detector = TrackParts::AddDetector(scene, zoneObject.transform(), {0.0f, 1.5f, 0.0f},
                                                       {8.0f, 3.0f, KV::kZoneDepth}, nullptr);
    auto& zone = zoneObject.AddComponent<RailwayZone>();
    zone.isEnter = isEnter;
    zone.playerDetector = &detector;
    return detector;
}

GameObject& BuildRails(const LevelObjectBuild& build, const RailsConfig& config) {
    platform::Scene& scene = build.scene;
    GameObject& root = scene.CreateGameObject("Rails", &build.parent);
    const std::vector<StretchFrame> frames =
        RoadStretch(build, config.length, KV::kSegmentLength, root.transform());
    auto& shape = root.AddComponent<Railway>();
    shape.length = config.length;

    platform::RoadMeshOptions railOptions;
    railOptions.width = 0.16f;
    railOptions.sideWidth = 0.04f;
    railOptions.sideHeight = 0.08f;
    railOptions.thickness = 0.22f;
    const auto steel = TrackParts::SharedMaterial("RailSteel", {0.75f, 0.78f, 0.85f, 1.0f});
    for (float side : {-1.0f, 1.0f}) {
        GameObject& rail = scene.CreateGameObject(side < 0 ? "LeftRail" : "RightRail", &root.transform());
        rail.AddComponent<platform::MeshRenderer>(
            RibbonMesh(frames, side * config.spacing, railOptions, rail.name()),
            std::vector<platform::MaterialRef>{steel, steel});
        (side < 0 ? shape.leftRail : shape.rightRail) = &rail.transform();
    }
    const auto wood = TrackParts::SharedSolidMaterial("RailSleeper", {0.5f, 0.34f, 0.22f, 1.0f});
    const float bedHalfWidth = config.spacing + KV::kBedMargin;
    GameObject& bed = scene.CreateGameObject("Bed", &root.transform());
    GameObject& fall = scene.CreateGameObject("FailVolume", &root.transform());
    // The fail boxes start KV::kFailGap below the underside of the 0.2 thick bed. Adding this
    // depth to that offset gives the height plus 0.1, so they end 0.1 under the road surface.
    // Rails too low for that get boxes 0.3 deep.
    const float failDepth = std::max(0.3f, build.placement.height - KV::kFailGap - 0.1f);
    // Every pair of neighbouring frames yields one bed box with a sleeper and one fail box; a
    // stretch of a single frame yields none.
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        GameObject& sleeper = AddSegmentBox(scene, bed.transform(), "BedSegment", frames[i], frames[i + 1],
                                            bedHalfWidth * 2.0f, 0.2f, 0.0f, false);
        TrackParts::AddVisual(scene, sleeper.transform(), "Sleeper", TrackParts::UnitBox(), wood,
                              glm::vec3(0.0f), {bedHalfWidth * 2.0f, 0.12f, 0.35f});
        // Contacts reach the components of the collider's own object: each piece of the
        // fail volume carries its own detector.
        GameObject& failPiece = AddSegmentBox(scene, fall.transform(), "FailSegment", frames[i],
                                              frames[i + 1], 9.0f, failDepth, KV::kFailGap + 0.2f, true);
        auto& failDetector = failPiece.AddComponent<PlayerDetector>();
        failPiece.AddComponent<FailTrigger>().detector = &failDetector;
    }
    // Entry and exit sit on the first and last frames, so they match the rails even where the
    // road's end cut the stretch short.
    AddZone(scene, root.transform(), frames.front(), true);
    AddZone(scene, root.transform(), frames.back(), false);
    return root;
}

}  // namespace

// Repeated calls return at once, so each kind is registered a single time per process.
void RegisterRampKinds() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The templates go first because the ramp and drop builders instantiate them by name.
    RegisterRampTemplates();
    TrackParts::RegisterLevelKind<RampConfig>("ramp", ReadRamp, BuildRampKind);
    TrackParts::RegisterLevelKind<DropConfig>("drop", ReadDrop, BuildDrop);
    TrackParts::RegisterLevelKind<DeckConfig>("deck", ReadDeck, BuildDeck);
    TrackParts::RegisterLevelKind<RailsConfig>("rails", ReadRails, BuildRails);
}

}  // namespace Game
