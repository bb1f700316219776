/*
 * Builds a demo scene in code, from sky, sun and road to balls, pickups, a camera and a sample
 * HUD. BuildRenderDemoScene first registers two generated textures, which materials then refer to
 * by name, and overwrites the current RenderSettings. The road mesh and the things standing on it
 * take their positions from RoadCentre, so a change to that curve moves them together. The result
 * carries plain pointers to the ball and the camera, valid only while those objects exist.
 * BuildRenderDemoUi touches no scene and can be called again on its own.
 */
#include "platform/render/demo/render_demo_scene.h"

#include <cmath>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"
#include "platform/render/text_label.h"
#include "platform/render/texture_library.h"

namespace platform {

namespace {

constexpr float kRoadWidth = 7.0f;
constexpr float kRoadLength = 220.0f;

// The road sways 3.2 units to each side and repeats about every 176 units (2 pi * 28). At z = 10
// the centre lies at x of about 1.12.
glm::vec3 RoadCentre(float z) {
    return {3.2f * std::sin(z / 28.0f), 0.0f, z};
}

std::vector<RoadPathPoint> SampleRoad() {
    std::vector<RoadPathPoint> points;
    // Starts behind z = 0 so that there is road under the camera's view of the ball; one point per
    // unit gives 231 points.
    for (float z = -10.0f; z <= kRoadLength; z += 1.0f) {
        const glm::vec3 position = RoadCentre(z);
        // The direction is taken across half a unit on each side of the point. RoadCentre is
        // defined for any z, so the first and last points need no special case.
        const glm::vec3 forward = glm::normalize(RoadCentre(z + 0.5f) - RoadCentre(z - 0.5f));
        const glm::vec3 up(0.0f, 1.0f, 0.0f);
        // The order of the cross product matters: up (+Y) with forward (+Z) gives +X, the
        // right-hand side. Swapped, it would point left.
        points.push_back(RoadPathPoint{position, glm::normalize(glm::cross(up, forward)), up});
    }
    return points;
}

// Soft dark disc for contact shadows under the balls.
void RegisterShadowTexture() {
    constexpr int kSize = 64;
    TextureImage image{kSize, kSize, std::vector<uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at texel centres and maps them to -1..1, so x = 0 becomes about -0.98 and
            // the disc is symmetric.
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSize) * 2.0f - 1.0f;
            const float d = glm::length(p);
            const float alpha = glm::clamp(1.0f - d, 0.0f, 1.0f);
            // Squaring softens the rim: halfway out the alpha is 0.25 instead of 0.5. Beyond the
            // radius, in the corners, the clamp has already made it 0.
            image.SetPixel(x, y, glm::vec4(0.0f, 0.0f, 0.0f, alpha * alpha));
        }
    }
    TextureLibrary::Register("demo_shadow", std::move(image));
}

// Light road with faint lane stripes.
void RegisterRoadTexture() {
    constexpr int kSize = 64;
    TextureImage image{kSize, kSize, std::vector<uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // A stripe is 0.02 wide and a texel about 0.016, so the test below picks exactly
            // columns 21 and 42. A smaller kSize could miss the stripes altogether. The limit on v
            // draws them in rows 0 to 31 only.
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            const bool stripe =
                (std::abs(u - 1.0f / 3.0f) < 0.01f || std::abs(u - 2.0f / 3.0f) < 0.01f) && v < 0.5f;
            const float shade = stripe ? 1.15f : 1.0f;
            // Dividing by the stripe's 1.15 keeps the stripes at full white and lowers the rest to
            // about 0.87, so no channel exceeds 1.
            image.SetPixel(x, y, glm::vec4(glm::vec3(shade / 1.15f), 1.0f));
        }
    }
    TextureLibrary::Register("demo_road", std::move(image));
}

GameObject& AddShape(Scene& scene, const std::string& name, const MeshRef& mesh, const MaterialRef& material,
                     const glm::vec3& position) {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<MeshRenderer>(mesh, std::vector<MaterialRef>{material});
    return object;
}

// The 0.02 lift keeps the quad from flickering against the road surface. The shadow is an object
// of its own, not a child of the ball, so moving the ball leaves it behind.
void AddShadow(Scene& scene, const MeshRef& quad, const MaterialRef& shadow, const glm::vec3& ground,
               float radius) {
    GameObject& object = AddShape(scene, "Shadow", quad, shadow, ground + glm::vec3(0.0f, 0.02f, 0.0f));
    object.transform().SetLocalScale(glm::vec3(radius * 2.6f, 1.0f, radius * 2.6f));
}

// The height is in the parent's local space, so a scaled parent stretches it too.
TextLabel& AddLabel(Scene& scene, Transform& parent, const std::string& text, float height, float fontSize) {
    GameObject& object = scene.CreateGameObject("Label", &parent);
    object.transform().SetLocalPosition(glm::vec3(0.0f, height, 0.0f));
    TextLabel& label = object.AddComponent<TextLabel>(text);
    label.fontSize = fontSize;
    return label;
}

// Expects a sphere mesh of radius 1, so that the scale equals the radius. The centre is raised by
// the same amount, which rests the ball on the ground.
GameObject& AddBall(Scene& scene, const std::string& name, const MeshRef& sphere, const MaterialRef& material,
                    const MeshRef& quad, const MaterialRef& shadow, const glm::vec3& ground, float radius) {
    GameObject& ball = AddShape(scene, name, sphere, material, ground + glm::vec3(0.0f, radius, 0.0f));
    ball.transform().SetLocalScale(glm::vec3(radius));
    AddShadow(scene, quad, shadow, ground, radius);
    return ball;
}

}  // namespace

RenderDemo BuildRenderDemoScene(Scene& scene, int extraPickups) {
    RenderDemo demo;
    RegisterShadowTexture();
    RegisterRoadTexture();

    RenderSettings& look = RenderSettings::Current();
    // A new material replaces the old sky, so a holder of the previous one sees no change.
    look.skybox = std::make_shared<Material>();
    look.skybox->name = "DemoSky";
    look.skybox->skyTopColor = {0.30f, 0.58f, 0.98f, 1.0f};
    look.skybox->skyHorizonColor = {0.78f, 0.90f, 1.0f, 1.0f};
    look.fog = true;
    // Same colour as the sky's horizon, so distant geometry fades into the sky without a visible
    // edge.
    look.fogColor = {0.78f, 0.90f, 1.0f, 1.0f};
    look.fogStartDistance = 45.0f;
    look.fogEndDistance = 150.0f;

    // Stays open until the function returns, so all objects below are created within it.
    Scene::BuildScope build(scene);

    GameObject& sun = scene.CreateGameObject("Sun");
    sun.transform().SetRotation(LookRotation(glm::normalize(glm::vec3(-0.4f, -0.85f, 0.35f))));
    sun.AddComponent<DirectionalLight>();

    // The road.
    demo.roadPath = SampleRoad();
    RoadMeshOptions roadOptions;
    roadOptions.width = kRoadWidth;
    const MeshRef roadMesh = Share(BuildRoadMesh(demo.roadPath, roadOptions));
    auto roadMaterial = MakeMaterial("Road", {0.86f, 0.87f, 0.94f, 1.0f});
    roadMaterial->texture = "demo_road";
    auto sideMaterial = MakeMaterial("RoadSide", {1.0f, 0.48f, 0.62f, 1.0f});
    GameObject& road = scene.CreateGameObject("Road");
    road.AddComponent<MeshRenderer>(roadMesh, std::vector<MaterialRef>{roadMaterial, sideMaterial});

    // Water far below the road.
    AddShape(scene, "Water", Share(MakePlane({2000.0f, 2000.0f})),
             MakeMaterial("Water", {0.45f, 0.80f, 0.95f, 1.0f}), {0.0f, -7.0f, 100.0f});

    const MeshRef sphere = Share(MakeIcoSphere(1.0f, 3, MeshShading::Smooth));
    const MeshRef quad = Share(MakePlane({1.0f, 1.0f}));
    auto shadow = MakeMaterial("Shadow", {1.0f, 1.0f, 1.0f, 0.45f});
    shadow->texture = "demo_shadow";
    shadow->unlit = true;

    // The player's ball with its number.
    const glm::vec3 ballGround = RoadCentre(10.0f);
    auto ballMaterial = MakeMaterial("Ball", {0.22f, 0.58f, 1.0f, 1.0f});
    ballMaterial->specular = 0.5f;
    demo.ball = &AddBall(scene, "Ball", sphere, ballMaterial, quad, shadow, ballGround, 0.75f);
    {
        // The label stands in world space instead of under the ball, so the ball's 0.75 scale does
        // not shrink the text. Code that moves the ball has to move this object as well.
        GameObject& holder = scene.CreateGameObject("BallLabel");
        holder.transform().SetPosition(ballGround + glm::vec3(0.0f, 2.2f, 0.0f));
        TextLabel& number = holder.AddComponent<TextLabel>("12");
        number.fontSize = 1.1f;
        number.outlineColor = {0.05f, 0.15f, 0.35f, 1.0f};
        number.outlineWidth = 0.07f;
    }

    // Enemy balls with their level plates.
    struct Enemy {
        float z;
        // Offset along world X from the road centre, not along the road's own right. It has to
        // stay within half the road width, 3.5.
        float side;
        const char* text;
        bool weaker;
        float radius;
    };
    for (const Enemy& enemy :
         {Enemy{28.0f, -1.6f, "L. 7", true, 0.65f}, Enemy{44.0f, 1.7f, "L. 25", false, 1.0f}}) {
        const glm::vec3 ground = RoadCentre(enemy.z) + glm::vec3(enemy.side, 0.0f, 0.0f);
        const glm::vec4 color =
            enemy.weaker ? glm::vec4(0.55f, 0.85f, 0.35f, 1.0f) : glm::vec4(0.95f, 0.35f, 0.35f, 1.0f);
        auto material = MakeMaterial("Enemy", color);
        material->specular = 0.5f;
        GameObject& ball = AddBall(scene, "Enemy", sphere, material, quad, shadow, ground, enemy.radius);
        // Dividing by the radius cancels the scale inherited from the ball: 0.85 / 0.65 is about
        // 1.31, and times 0.65 it is 0.85 again. The height is not compensated, so the small
        // ball's label sits about 1.24 above its centre and the large one's 1.9.
        TextLabel& label = AddLabel(scene, ball.transform(), enemy.text, 1.9f, 0.85f / enemy.radius);
        label.showPlate = true;
        label.plateColor =
            enemy.weaker ? glm::vec4(0.25f, 0.75f, 0.3f, 1.0f) : glm::vec4(0.92f, 0.25f, 0.25f, 1.0f);
        label.color = glm::vec4(1.0f);
    }

    // Pickups: faceted gems hovering over the road.
    const MeshRef gem = Share(MakeIcoSphere(0.35f, 0, MeshShading::Flat));
    auto gemMaterial = MakeMaterial("Pickup", {1.0f, 0.82f, 0.2f, 1.0f});
    gemMaterial->emission = {0.18f, 0.12f, 0.0f};
    // With extraPickups at -8 or below the loop places none. Extra pickups add objects but reuse
    // the one mesh and material.
    const int pickupCount = 8 + extraPickups;
    for (int i = 0; i < pickupCount; ++i) {
        // Sixty pickups, 3 units apart, make a pass from z = 16 to 193. The next pass starts over
        // at 16.37, so it does not coincide with the first.
        const float z = 16.0f + 3.0f * static_cast<float>(i % 60) + 0.37f * static_cast<float>(i / 60);
        // Sides alternate in groups of four, and each pass shifts by -0.4, 0 or 0.4 in turn.
        // Pickup 0 gets 2 - 0.4 = 1.6, pickup 4 gets -2.4 and pickup 60 gets -2.
        const float side =
            (i / 4 % 2 == 0 ? 1.0f : -1.0f) * 2.0f + 0.4f * static_cast<float>((i / 60) % 3 - 1);
        AddShape(scene, "Pickup", gem, gemMaterial, RoadCentre(z) + glm::vec3(side, 0.7f, 0.0f));
    }

    // Obstacles: blocks on the road sides further on.
    const MeshRef block = Share(MakeBox({1.6f, 1.2f, 1.2f}));
    auto blockMaterial = MakeMaterial("Obstacle", {0.55f, 0.45f, 0.95f, 1.0f});
    for (float z : {60.0f, 72.0f}) {
        AddShape(scene, "Obstacle", block, blockMaterial,
                 RoadCentre(z) + glm::vec3(z < 65.0f ? -2.2f : 2.2f, 0.6f, 0.0f));
    }

    // A sparkle over the first pickup.
    {
        GameObject& sparkle = scene.CreateGameObject("Sparkle");
        sparkle.transform().SetPosition(RoadCentre(16.0f) + glm::vec3(2.0f, 0.8f, 0.0f));
        ParticleEmitterSettings settings;
        settings.maxParticles = 48;
        settings.ratePerSecond = 30.0f;
        settings.speedMin = 1.0f;
        settings.speedMax = 2.5f;
        settings.spreadAngle = 50.0f;
        settings.sizeMin = 0.12f;
        settings.sizeMax = 0.22f;
        settings.gravity = {0.0f, -3.0f, 0.0f};
        settings.startColor = {1.0f, 0.95f, 0.5f, 1.0f};
        // Alpha runs to 0, so particles fade out instead of vanishing abruptly.
        settings.endColor = {1.0f, 0.7f, 0.2f, 0.0f};
        sparkle.AddComponent<ParticleEmitter>(settings);
    }

    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    // Camera::main() prefers this tag over the order in which cameras were enabled.
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(ballGround + glm::vec3(0.0f, 6.0f, -8.5f));
    // Aims 9 units ahead of the ball, about 19 degrees downward, which leaves the ball below the
    // middle of the picture.
    cameraObject.transform().LookAt(ballGround + glm::vec3(0.0f, 0.0f, 9.0f));
    demo.camera = &cameraObject.AddComponent<Camera>();
    demo.camera->fieldOfView = 60.0f;

    // Laid out for a 540 by 960 portrait screen; another size needs a new call with the same list.
    BuildRenderDemoUi({540.0f, 960.0f}, demo.ui);
    return demo;
}

// Coordinates are pixels with y upwards, so items near the top are measured down from
// screenSize.y. Offsets are fixed: a larger screen moves the items but does not enlarge them.
void BuildRenderDemoUi(glm::vec2 screenSize, ui::DrawList& list) {
    // Without this a repeated call would add a second copy of the HUD.
    list.Clear();
    const float top = screenSize.y;
    const float centreX = 0.5f * screenSize.x;
    auto rect = [&](glm::vec2 low, glm::vec2 high, glm::vec4 color, float radius,
                    ui::FillMethod fill = ui::FillMethod::None, float amount = 1.0f) {
        ui::DrawCommand command;
        command.kind = ui::DrawKind::Rect;
        command.min = low;
        command.max = high;
        command.color = color;
        command.cornerRadius = radius;
        command.fill = fill;
        command.fillAmount = amount;
        // Commands keep the order of the calls, so a background has to be issued before what lies
        // on it.
        list.commands.push_back(command);
    };
    auto text = [&](glm::vec2 low, glm::vec2 high, const std::string& content, float size, glm::vec4 color,
                    ui::TextAlign align = ui::TextAlign::Center) {
        ui::DrawCommand command;
        command.kind = ui::DrawKind::Text;
        command.min = low;
        command.max = high;
        command.text = content;
        command.fontSize = size;
        command.color = color;
        command.align = align;
        command.bold = true;
        list.commands.push_back(command);
    };
    // Level title and progress bar.
    text({centreX - 150.0f, top - 90.0f}, {centreX + 150.0f, top - 40.0f}, "LEVEL 3", 40.0f,
         {1.0f, 1.0f, 1.0f, 1.0f});
    // The bar is 22 high, so a corner radius of 11 rounds its ends fully.
    rect({centreX - 150.0f, top - 122.0f}, {centreX + 150.0f, top - 100.0f}, {0.0f, 0.0f, 0.0f, 0.25f},
         11.0f);
    // Inset by 4 on each side, which leaves 292 by 14 and a radius of 7. An amount of 0.42 fills
    // about 123 pixels of that width.
    rect({centreX - 146.0f, top - 118.0f}, {centreX + 146.0f, top - 104.0f}, {0.35f, 0.9f, 0.45f, 1.0f}, 7.0f,
         ui::FillMethod::Horizontal, 0.42f);
    // Money counter.
    rect({screenSize.x - 170.0f, top - 70.0f}, {screenSize.x - 20.0f, top - 24.0f}, {0.0f, 0.0f, 0.0f, 0.3f},
         23.0f);
    // A 32 by 32 square with radius 16 comes out as a circle.
    rect({screenSize.x - 163.0f, top - 63.0f}, {screenSize.x - 131.0f, top - 31.0f}, {1.0f, 0.8f, 0.2f, 1.0f},
         16.0f);
    text({screenSize.x - 125.0f, top - 70.0f}, {screenSize.x - 30.0f, top - 24.0f}, "1250", 28.0f,
         {1.0f, 1.0f, 1.0f, 1.0f}, ui::TextAlign::Left);
    // Hint at the bottom.
    rect({centreX - 130.0f, 92.0f}, {centreX + 130.0f, 140.0f}, {0.1f, 0.12f, 0.25f, 0.55f}, 24.0f);
    // Uses the same box as the panel behind it, so the centred text stays in its middle.
    text({centreX - 130.0f, 92.0f}, {centreX + 130.0f, 140.0f}, "Swipe to steer", 28.0f,
         {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace platform
