// Draws real frames through an offscreen GL context (SDL_VIDEODRIVER=offscreen) and checks
// the pictures. Skipped where no GL 3.3 context can be created.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/demo/render_demo_scene.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/text_label.h"
#include "platform/runtime/runtime.h"
#include "platform/window/window.h"

namespace {
using namespace platform;

// Rows run from the top down and a pixel is four bytes, RGBA; alpha is left out. With a width of
// 270, x = 1, y = 2 starts at byte (2 * 270 + 1) * 4 = 2164. x and y must lie inside the image, as
// nothing here checks them.
glm::vec3 PixelAt(const TextureImage& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}
// x, y as shares of the width and height from the top-left corner.
glm::vec3 PixelAtShare(const TextureImage& image, float x, float y) {
    // Scaling by the size minus one puts a share of 1 on the last pixel instead of one past it: at
    // a width of 270, 1 gives 269 and 0.5 gives 134.
    return PixelAt(image, static_cast<int>(x * (image.width - 1)), static_cast<int>(y * (image.height - 1)));
}
float Brightness(const glm::vec3& c) { return (c.r + c.g + c.b) / 3.0f; }
// Where a world point is drawn in `image`, as shares from the top-left corner.
glm::vec2 ShareOf(const Camera& camera, const TextureImage& image, const glm::vec3& world) {
    const float aspect = static_cast<float>(image.width) / static_cast<float>(image.height);
    const glm::vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip space has y up and the picture has y down, hence the minus: ndc y = 1 gives share 0,
    // the top row, and -1 gives 1. The division by w needs a point in front of the camera.
    return {0.5f + 0.5f * ndc.x, 0.5f - 0.5f * ndc.y};
}
float BrightnessAt(const Camera& camera, const TextureImage& image, const glm::vec3& world) {
    const glm::vec2 at = ShareOf(camera, image, world);
    return Brightness(PixelAtShare(image, at.x, at.y));
}

// Gives each test a small hidden window, a Runtime and a RenderSystem drawing into that window.
// Tests build a scene with the Add helpers, set the look and step the runtime, and only then read
// a picture or the frame's counters, since both need a frame that has been drawn.
class RenderSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before the window is opened, because SDL reads the variable when its video part
        // starts. The 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        RenderSettings::ResetCurrent();
        WindowOptions options;
        options.size = {270, 480};
        options.hidden = true;
        options.vsync = false;
        WindowOpenResult opened = Window::TryOpen(options);
        // Ends SetUp here, and the test body is not run. TearDown still is, with runtime still
        // null, which its reset accepts.
        if (!opened) GTEST_SKIP() << "no GL context: " << opened.error;
        window = std::move(opened.window);
        runtime = std::make_unique<Runtime>();
        renderer = &runtime->AddSystem<RenderSystem>(*window, RenderSystemOptions{4});
    }
    void TearDown() override {
        // The RenderSystem inside the runtime was given a reference to the window, so the runtime
        // goes first while the window is still there. The settings are shared by the process and
        // are put back for the next test.
        runtime.reset();
        RenderSettings::ResetCurrent();
    }

    Camera& AddCamera(const glm::vec3& position, const glm::vec3& target) {
        GameObject& object = runtime->scene().CreateGameObject("Camera");
        object.transform().SetPosition(position);
        object.transform().LookAt(target);
        return object.AddComponent<Camera>();
    }
    MeshRenderer& AddBox(const glm::vec3& position, const glm::vec3& size, const glm::vec4& color) {
        GameObject& object = runtime->scene().CreateGameObject("Box");
        object.transform().SetPosition(position);
        // Each box gets a material of its own, so a test may change one box's material without
        // touching another. size is the full edge length: a size of 2 at z = 6 has its front face
        // at z = 5.
        return object.AddComponent<MeshRenderer>(Share(MakeBox(size)),
                                                 std::vector<MaterialRef>{MakeMaterial("Box", color)});
    }
    void UseBlueSky() {
        // Both sky colours keep blue at 0.9 or more and red at 0.3 or less, so a red or green
        // surface is easy to tell from the sky. Fog is off so that distance does not tint what a
        // test measures.
        RenderSettings& look = RenderSettings::Current();
        look.skybox = std::make_shared<Material>();
        look.skybox->skyTopColor = {0.1f, 0.3f, 0.9f, 1.0f};
        look.skybox->skyHorizonColor = {0.3f, 0.5f, 1.0f, 1.0f};
        look.fog = false;
    }
    TextureImage Frame() {
        TextureImage image;
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns an image.
        EXPECT_TRUE(renderer->CaptureFrame(image));
        return image;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Runtime> runtime;
    // Owned by the runtime; it dangles once TearDown has reset that.
    RenderSystem* renderer = nullptr;
};

// One shader source serves the desktop and the browser: the program builder puts the build's
// #version line first, and a source that brings its own (which would break the other build)
// is refused by name.
TEST_F(RenderSceneTest, ShaderSourcesGetTheBuildsVersionLineAndMayNotBringTheirOwn) {
    const std::string vertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
    const std::string fragment = "out vec4 outColor;\nvoid main() { outColor = vec4(1.0); }\n";
    gl::Program plain;
    ASSERT_NO_THROW(plain.Build("plain", vertex, fragment));
    EXPECT_NE(plain.id(), 0u);
    for (const bool inVertex : {true, false}) {
        gl::Program versioned;
        try {
            versioned.Build("versioned", (inVertex ? "#version 330 core\n" : "") + vertex,
                            (inVertex ? "" : "#version 330 core\n") + fragment);
            ADD_FAILURE() << "a source with its own #version line was built";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("'versioned'"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("#version"), std::string::npos) << error.what();
        }
        EXPECT_EQ(versioned.id(), 0u);
    }
}

TEST_F(RenderSceneTest, RedBoxInFrontOfTheCameraShowsInTheScreenshotCentre) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, 5.0f}, glm::vec3(2.0f), {0.9f, 0.1f, 0.1f, 1.0f});
    runtime->StepFrames(2);

    const auto file = std::filesystem::path(testing::TempDir()) / "render_red_box.png";
    const ScreenshotResult saved = renderer->SaveScreenshot(file);
    ASSERT_TRUE(saved) << saved.error;
    int width = 0, height = 0, channels = 0;
    // The last argument asks for three bytes per pixel whatever the file holds; channels receives
    // the file's own count, so the offsets below multiply by 3 and not by channels.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(glm::ivec2(width, height), window->drawableSize());
    const stbi_uc* centre = pixels + (static_cast<size_t>(height / 2) * width + width / 2) * 3;
    EXPECT_GT(centre[0], 120) << "red";
    EXPECT_LT(centre[1], 80) << "green";
    EXPECT_LT(centre[2], 80) << "blue";
    const stbi_uc* corner = pixels + 2 * 3;  // top-left: the sky
    EXPECT_GT(corner[2], corner[0]);
    stbi_image_free(pixels);
    EXPECT_EQ(renderer->lastFrameStats().meshesDrawn, 1);
}

TEST_F(RenderSceneTest, BackFacesAreNotDrawn) {
    // From inside a closed box every face turns its back: the sky shows through.
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, 0.0f}, glm::vec3(4.0f), {0.9f, 0.1f, 0.1f, 1.0f});
    runtime->StepFrames(1);
    const glm::vec3 centre = PixelAtShare(Frame(), 0.5f, 0.5f);
    EXPECT_GT(centre.b, 0.6f);
    EXPECT_LT(centre.r, 0.5f);
}

TEST_F(RenderSceneTest, MirroredObjectsStillShowTheirFronts) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // A scale of -1 on one axis turns the winding of the triangles round. If the culling did not
    // allow for it, the near face would be dropped as a back face.
    AddBox({0.0f, 0.0f, 5.0f}, glm::vec3(2.0f), {0.9f, 0.1f, 0.1f, 1.0f})
        .transform()
        .SetLocalScale({-1.0f, 1.0f, 1.0f});
    runtime->StepFrames(1);
    EXPECT_GT(PixelAtShare(Frame(), 0.5f, 0.5f).r, 0.45f);
}

TEST_F(RenderSceneTest, ObjectsBehindTheCameraAreCulled) {
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, -10.0f}, glm::vec3(1.0f), {1, 0, 0, 1});
    AddBox({0.0f, 0.0f, 10.0f}, glm::vec3(1.0f), {1, 0, 0, 1});
    runtime->StepFrames(1);
    // The box at z = -10 is behind the camera and the one at z = 10 ahead, one each. A culled mesh
    // is not counted as drawn too.
    EXPECT_EQ(renderer->lastFrameStats().meshesDrawn, 1);
    EXPECT_EQ(renderer->lastFrameStats().meshesCulled, 1);
}

TEST_F(RenderSceneTest, FogBlendsDistantSurfacesIntoTheFogColour) {
    RenderSettings& look = RenderSettings::Current();
    look.fog = true;
    look.fogColor = {0.0f, 1.0f, 0.0f, 1.0f};
    look.fogStartDistance = 1.0f;
    look.fogEndDistance = 20.0f;
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // The box is 30 deep around z = 40, so its near face is at 25, past the fog's end at 20, and
    // next to nothing of its red should be left.
    AddBox({0.0f, 0.0f, 40.0f}, glm::vec3(30.0f), {1.0f, 0.0f, 0.0f, 1.0f});
    runtime->StepFrames(1);
    const glm::vec3 centre = PixelAtShare(Frame(), 0.5f, 0.5f);
    EXPECT_GT(centre.g, 0.9f);
    EXPECT_LT(centre.r, 0.1f);
}

TEST_F(RenderSceneTest, FadeCoversSceneAndInterface) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ui::DrawList list;
    ui::DrawCommand panel;
    panel.min = {0.0f, 0.0f};
    panel.max = {270.0f, 480.0f};
    panel.color = {1.0f, 1.0f, 1.0f, 1.0f};
    list.commands.push_back(panel);
    renderer->SetUiDrawList(&list);
    RenderSettings::Current().fadeAlpha = 1.0f;
    runtime->StepFrames(1);
    // Black over a white panel that fills the window: had the fade been laid under the interface,
    // this pixel would be white.
    EXPECT_LT(glm::length(PixelAtShare(Frame(), 0.5f, 0.5f)), 0.02f);
    RenderSettings::Current().fadeAlpha = 0.5f;
    runtime->StepFrames(1);
    // Half a black fade over white leaves 1 * (1 - 0.5) = 0.5.
    EXPECT_NEAR(PixelAtShare(Frame(), 0.5f, 0.5f).r, 0.5f, 0.03f);
}

TEST_F(RenderSceneTest, InterfaceRectsFillsAndTextDrawOverTheScene) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    ui::DrawList list;
    ui::DrawCommand bar;
    bar.min = {20.0f, 200.0f};  // window coordinates, origin bottom-left
    bar.max = {250.0f, 280.0f};
    bar.color = {0.0f, 1.0f, 0.0f, 1.0f};
    bar.cornerRadius = 20.0f;
    bar.fill = ui::FillMethod::Horizontal;
    // The bar is 230 wide from x = 20, so half a fill ends at x = 135: the checks at 80 and 200
    // fall on either side.
    bar.fillAmount = 0.5f;
    list.commands.push_back(bar);
    ui::DrawCommand label;
    label.kind = ui::DrawKind::Text;
    label.min = {0.0f, 380.0f};
    label.max = {270.0f, 460.0f};
    label.text = "HHHH";
    label.fontSize = 60.0f;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    list.commands.push_back(label);
    renderer->SetUiDrawList(&list);
    runtime->StepFrames(1);
    const TextureImage frame = Frame();
    const glm::vec2 toPixels = glm::vec2(frame.width, frame.height) / glm::vec2(270.0f, 480.0f);
    auto at = [&](float x, float y) {  // window coordinates, origin bottom-left
        // The window's y counts up and the picture's rows count down, so y = 420 becomes 60 window
        // units from the top, which are then scaled to frame pixels in case the two sizes differ.
        return PixelAt(frame, static_cast<int>(x * toPixels.x), static_cast<int>((480.0f - y) * toPixels.y));
    };
    EXPECT_GT(at(80.0f, 240.0f).g, 0.9f);  // filled half
    EXPECT_LT(at(80.0f, 240.0f).r, 0.1f);
    EXPECT_LT(at(200.0f, 240.0f).g, 0.8f);  // cut half: sky
    // The corner's circle has its centre at (40, 220) and a radius of 20; this point is about 27
    // away from it, so it lies outside the rounded shape.
    EXPECT_LT(at(21.0f, 201.0f).g, 0.8f);   // rounded corner left out
    int white = 0;
    // Walks along y = 420, the middle of the label's box. The sky has too little red to count as
    // white, so the pixels counted come from the letters.
    for (float x = 20.0f; x < 250.0f; x += 1.0f) {
        const glm::vec3 p = at(x, 420.0f);
        white += (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ? 1 : 0;
    }
    EXPECT_GT(white, 20) << "the text's letters";
    EXPECT_EQ(renderer->lastFrameStats().uiCommands, 2);
}

TEST_F(RenderSceneTest, LabelsAndParticlesAreDrawnInTheWorld) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    GameObject& labelObject = runtime->scene().CreateGameObject("Label");
    labelObject.transform().SetPosition({0.0f, 0.0f, 6.0f});
    TextLabel& label = labelObject.AddComponent<TextLabel>("L. 7");
    label.showPlate = true;
    label.plateColor = {0.0f, 0.8f, 0.0f, 1.0f};
    label.fontSize = 1.0f;
    GameObject& effect = runtime->scene().CreateGameObject("Effect");
    effect.transform().SetPosition({0.0f, 2.0f, 6.0f});
    ParticleEmitterSettings settings;
    settings.burstCount = 10;
    effect.AddComponent<ParticleEmitter>(settings);
    runtime->StepFrames(2);
    EXPECT_EQ(renderer->lastFrameStats().labels, 1);
    EXPECT_GT(renderer->lastFrameStats().particles, 0);
    // The plate's green shows beside the text at the label's centre height.
    const glm::vec3 plate = PixelAtShare(Frame(), 0.5f - 0.09f, 0.5f);
    EXPECT_GT(plate.g, 0.6f);
    EXPECT_LT(plate.r, 0.3f);
}

TEST_F(RenderSceneTest, FacesTurnedDifferentWaysAreLitDifferently) {
    // Seen from above one corner a box shows its top, its front and its left side: under the
    // key light and the sky-to-ground ambient each gets a brightness of its own.
    UseBlueSky();
    const Camera& camera = AddCamera({-3.0f, 3.5f, -4.0f}, {0.0f, 0.0f, 0.0f});
    AddBox({0.0f, 0.0f, 0.0f}, glm::vec3(2.0f), {0.8f, 0.8f, 0.8f, 1.0f});
    runtime->StepFrames(1);
    const TextureImage frame = Frame();
    // The box is 2 wide around the origin, so these are the middles of three faces. The grey
    // material is the same on each, which leaves the light as the only difference.
    const float top = BrightnessAt(camera, frame, {0.0f, 1.0f, 0.0f});
    const float front = BrightnessAt(camera, frame, {0.0f, 0.0f, -1.0f});
    const float left = BrightnessAt(camera, frame, {-1.0f, 0.0f, 0.0f});
    EXPECT_GT(top, front + 0.08f) << "the top faces the light most";
    EXPECT_GT(front, left + 0.08f) << "the left side turns away from it";
}

TEST_F(RenderSceneTest, EdgeShadeDarkensTheRimOfEachFaceOnly) {
    UseBlueSky();
    const Camera& camera = AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    const glm::vec4 grey{0.7f, 0.7f, 0.7f, 1.0f};
    AddBox({-1.2f, 0.0f, 6.0f}, glm::vec3(2.0f), grey);
    AddBox({1.2f, 0.0f, 6.0f}, glm::vec3(2.0f), grey).sharedMaterial(0)->edgeShade = 0.5f;
    runtime->StepFrames(1);
    const TextureImage frame = Frame();
    // Front faces at z = 5: the middle and a point 3 % of the face's width from its inner edge.
    const float plainMiddle = BrightnessAt(camera, frame, {-1.2f, 0.0f, 5.0f});
    // The boxes mirror each other about x = 0, so the perspective is the same for both. The inner
    // edges are at -0.2 and 0.2, and 0.06 further in is 3 % of a face 2 wide.
    const float plainRim = BrightnessAt(camera, frame, {-0.26f, 0.0f, 5.0f});
    const float shadedMiddle = BrightnessAt(camera, frame, {1.2f, 0.0f, 5.0f});
    const float shadedRim = BrightnessAt(camera, frame, {0.26f, 0.0f, 5.0f});
    EXPECT_NEAR(plainRim, plainMiddle, 0.03f);
    EXPECT_NEAR(shadedMiddle, plainMiddle, 0.03f) << "the middle of a face keeps its light";
    EXPECT_LT(shadedRim, shadedMiddle * 0.75f);
}

TEST_F(RenderSceneTest, ABurstFlashesBrightAndTheFlashFadesOut) {
    UseBlueSky();
    const Camera& camera = AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, 12.0f}, glm::vec3(10.0f), {0.15f, 0.15f, 0.15f, 1.0f});
    GameObject& effect = runtime->scene().CreateGameObject("Effect");
    effect.transform().SetPosition({0.0f, 0.0f, 5.0f});
    ParticleEmitterSettings settings;  // a flash and no particles at all
    settings.loop = false;
    settings.ratePerSecond = 0.0f;
    settings.burstCount = 0;
    settings.startColor = {1.0f, 0.6f, 0.2f, 1.0f};
    settings.flashSize = 3.0f;
    settings.flashSeconds = 0.2f;
    effect.AddComponent<ParticleEmitter>(settings);
    runtime->StepFrames(1);
    // The wall's front face is at z = 12 - 5 = 7. The line of sight to (2.5, 0, 7) crosses the
    // flash's plane z = 5 at x = 1.79, beyond 1.5, half the flash size, so it shows the bare wall.
    const float background = BrightnessAt(camera, Frame(), {2.5f, 0.0f, 7.0f});
    EXPECT_GT(BrightnessAt(camera, Frame(), {0.0f, 0.0f, 5.0f}), background + 0.4f);
    EXPECT_EQ(renderer->lastFrameStats().particles, 1) << "the flash is drawn as one glow";
    runtime->StepFrames(15);  // 0.27 s: past the flash
    EXPECT_NEAR(BrightnessAt(camera, Frame(), {0.0f, 0.0f, 5.0f}), background, 0.02f);
}

TEST_F(RenderSceneTest, ALabelOnAFaceSeenFromAboveIsWhole) {
    // A wall's number sits on the wall's front face; the camera looks down at it, so the
    // camera-facing label leans back into the wall. Its plate must still show as much above
    // its centre as below.
    UseBlueSky();
    Camera& camera = AddCamera({0.0f, 4.0f, 0.0f}, {0.0f, 0.0f, 8.0f});
    AddBox({0.0f, 0.0f, 9.0f}, {8.0f, 8.0f, 2.0f}, {0.9f, 0.1f, 0.1f, 1.0f});  // front face at z = 8
    GameObject& labelObject = runtime->scene().CreateGameObject("Label");
    labelObject.transform().SetPosition({0.0f, 0.0f, 8.0f});
    TextLabel& label = labelObject.AddComponent<TextLabel>("18");
    label.showPlate = true;
    label.plateColor = {0.0f, 0.9f, 0.0f, 1.0f};
    // Same colour as the plate, so the digits leave no gaps in the green counted below.
    label.color = {0.0f, 0.9f, 0.0f, 1.0f};
    label.fontSize = 1.5f;
    runtime->StepFrames(1);
    const TextureImage frame = Frame();
    const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    const glm::vec4 clip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * glm::vec4(0.0f, 0.0f, 8.0f, 1.0f);
    const int centreRow = static_cast<int>((0.5f - 0.5f * clip.y / clip.w) * static_cast<float>(frame.height));
    int above = 0, below = 0;
    for (int y = 0; y < frame.height; ++y) {
        const glm::vec3 pixel = PixelAt(frame, frame.width / 2, y);
        // Picks the counter to raise: rows over the label's centre go to above, the rest to below.
        // Green with little red is the plate, as the wall is red and the sky blue.
        if (pixel.g > 0.6f && pixel.r < 0.3f) ++(y < centreRow ? above : below);
    }
    // Guards the comparison that follows, which 0 against 0 would pass. Its tolerance is 3 rows
    // plus a tenth of below: 40 rows allow a difference of 7.
    EXPECT_GT(below, 10);
    EXPECT_NEAR(above, below, 3 + below / 10);
}

TEST_F(RenderSceneTest, ALabelCoveredByANearerOneFadesSoTheNearerStaysLegible) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // An enemy's plate with the text on it: two labels of one object, drawn in full.
    GameObject& enemy = runtime->scene().CreateGameObject("Enemy");
    enemy.transform().SetPosition({0.0f, 0.0f, 12.0f});
    GameObject& plateObject = runtime->scene().CreateGameObject("Plate", &enemy.transform());
    plateObject.transform().SetLocalPosition({0.0f, 0.0f, 0.05f});
    TextLabel& plate = plateObject.AddComponent<TextLabel>("L.38");
    // Fully transparent text: the string still belongs to this label, but only the plate is seen.
    plate.color = glm::vec4(0.0f);
    plate.showPlate = true;
    plate.plateColor = {0.0f, 0.9f, 0.0f, 1.0f};
    plate.fontSize = 2.0f;
    GameObject& textObject = runtime->scene().CreateGameObject("Text", &enemy.transform());
    textObject.AddComponent<TextLabel>("L.38").fontSize = 2.0f;
    // Where the plate shows below its text: the plate's green, or the blue sky through it where
    // the plate fades.
    auto plateSky = [&] { return PixelAtShare(Frame(), 0.5f, 0.575f).b; };
    runtime->StepFrames(2);
    // The plate has no blue and the sky at least 0.9, so a low value means an opaque plate: plate
    // and text under one parent do not fade each other.
    EXPECT_LT(plateSky(), 0.15f);

    // The ball's number passes in front of it.
    GameObject& ball = runtime->scene().CreateGameObject("BallNumber");
    ball.transform().SetPosition({0.0f, 0.0f, 6.0f});
    TextLabel& number = ball.AddComponent<TextLabel>("15");
    number.fontSize = 1.0f;
    runtime->StepFrames(10);
    EXPECT_GT(plateSky(), 0.4f);

    // With the nearer label gone the plate must come back in full, so the fade is not a one-way
    // change.
    number.SetEnabled(false);
    runtime->StepFrames(10);
    EXPECT_LT(plateSky(), 0.15f);
}

TEST_F(RenderSceneTest, ALabelAtTheScreensEdgeIsKeptWhole) {
    UseBlueSky();
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // An object just inside the left edge: its wide plate would reach past it.
    GameObject& labelObject = runtime->scene().CreateGameObject("Label");
    labelObject.transform().SetPosition({-1.9f, 0.0f, 6.0f});
    TextLabel& label = labelObject.AddComponent<TextLabel>("L.38");
    label.showPlate = true;
    label.plateColor = {0.0f, 0.9f, 0.0f, 1.0f};
    label.fontSize = 1.0f;
    runtime->StepFrames(1);
    const TextureImage frame = Frame();
    // -1 means no green was found and 0 that the plate touches or passes the left edge; only 1 or
    // more, a gap of sky first, meets the check at the end.
    int firstGreen = -1;
    for (int x = 0; x < frame.width && firstGreen < 0; ++x) {
        const glm::vec3 pixel = PixelAt(frame, x, frame.height / 2 + 12);
        if (pixel.g > 0.6f && pixel.b < 0.3f) firstGreen = x;
    }
    EXPECT_GT(firstGreen, 0) << "the plate starts inside the frame";
}

TEST_F(RenderSceneTest, SteadyTextRasterisesNothing) {
    AddCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    GameObject& labelObject = runtime->scene().CreateGameObject("Label");
    labelObject.transform().SetPosition({0.0f, 0.0f, 6.0f});
    TextLabel& label = labelObject.AddComponent<TextLabel>("12");
    ui::DrawList list;
    ui::DrawCommand money;
    money.kind = ui::DrawKind::Text;
    money.min = {10.0f, 10.0f};
    money.max = {200.0f, 60.0f};
    money.text = "1250";
    list.commands.push_back(money);
    renderer->SetUiDrawList(&list);
    runtime->StepFrames(1);
    EXPECT_GT(renderer->lastFrameStats().glyphsRasterised, 0);
    runtime->StepFrames(3);
    EXPECT_EQ(renderer->lastFrameStats().glyphsRasterised, 0);
    label.SetText("21");  // same glyphs
    list.commands[0].text = "1520";
    runtime->StepFrames(1);
    EXPECT_EQ(renderer->lastFrameStats().glyphsRasterised, 0);
    label.SetText("13");  // one new glyph
    runtime->StepFrames(1);
    EXPECT_EQ(renderer->lastFrameStats().glyphsRasterised, 1);
}

TEST_F(RenderSceneTest, ScreenshotNeedsAFrameAndAWritablePlace) {
    const ScreenshotResult early =
        renderer->SaveScreenshot(std::filesystem::path(testing::TempDir()) / "early.png");
    EXPECT_FALSE(early);
    EXPECT_NE(early.error.find("no frame"), std::string::npos);
    runtime->StepFrames(1);  // no camera: the fog colour and the interface only
    // /proc/version is a plain file on Linux, so no folder can be made under it and the save has
    // to fail.
    const ScreenshotResult blocked = renderer->SaveScreenshot("/proc/version/not-a-folder/shot.png");
    EXPECT_FALSE(blocked);
    EXPECT_FALSE(blocked.error.empty());
    const auto nested = std::filesystem::path(testing::TempDir()) / "render-shots" / "nested" / "shot.png";
    EXPECT_TRUE(renderer->SaveScreenshot(nested)) << "missing folders are created";
    EXPECT_TRUE(std::filesystem::exists(nested));
}

TEST_F(RenderSceneTest, FrameFollowsTheWindowSize) {
    runtime->StepFrames(1);
    EXPECT_EQ(renderer->frameSize(), window->drawableSize());
    window->Resize({200, 300});
    // Lets the window take in the resize before the next step, in which the renderer picks up the
    // new size.
    window->PumpEvents();
    runtime->StepFrames(1);
    EXPECT_EQ(window->size(), glm::ivec2(200, 300));
    EXPECT_EQ(renderer->frameSize(), window->drawableSize());
}

TEST_F(RenderSceneTest, DemoSceneLooksRight) {
    window->Resize({540, 960});
    window->PumpEvents();
    // demo holds the interface list that the renderer is pointed at, so it has to stay in scope
    // for the steps and captures below.
    RenderDemo demo = BuildRenderDemoScene(runtime->scene());
    renderer->SetUiDrawList(&demo.ui);
    runtime->StepFrames(20);
    // Kept next to the test program (inside the build folder) to look at.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "render_demo.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    const TextureImage frame = Frame();
    const glm::vec3 sky = PixelAtShare(frame, 0.05f, 0.2f);
    EXPECT_GT(sky.b, sky.r + 0.1f) << "blue sky at the top";
    const glm::vec2 screen(window->size());
    const glm::vec3 ball = demo.camera->WorldToScreenPoint(demo.ball->transform().position(), screen);
    // WorldToScreenPoint counts y from the bottom in window units, while shares count from the
    // top: y = 240 in a window 960 high gives 1 - 0.25 = 0.75.
    const glm::vec3 ballPixel = PixelAtShare(frame, ball.x / screen.x, 1.0f - ball.y / screen.y);
    EXPECT_GT(ballPixel.b, ballPixel.r + 0.2f) << "the blue ball where the camera sees it";
    EXPECT_GE(renderer->lastFrameStats().labels, 3);
    RecordProperty("screenshot", file.string());
}

}  // namespace
