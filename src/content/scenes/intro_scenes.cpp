/*
 * Builds the two start-up scenes in code and registers their builders with the scene loader. Both
 * scenes start from IntroBackdrop, which returns the canvas transform; the builder puts its labels
 * on it and then adds the component that runs the screen to the canvas object. The loading scene
 * names the game scene as its target, so that name must be registered too before the loader goes
 * there.
 */
#include "content/scenes/intro_scenes.h"

#include "content/scenes/game_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/ui_factory.h"
#include "presentation/loading/loading_screen_animation.h"
#include "presentation/loading/logo_screen.h"
#include "presentation/loading/screen_loader.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"
#include "track/helpers/between_scenes_value_setter.h"

namespace Game::Content {
namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::ui::ElementLayout;

// A full-screen backdrop on its own canvas, seen by a plain camera.
platform::Transform& IntroBackdrop(platform::Scene& scene, const char* name, const glm::vec4& color) {
    scene.CreateGameObject("Main Camera").AddComponent<platform::Camera>();
    auto& canvas = platform::ui::CreateCanvas(scene, name, nullptr, 0);
    // Added first, so everything the scenes put on this canvas later is a later sibling of the
    // backdrop.
    platform::ui::AddImage(W::Element(canvas.transform(), "Backdrop", ElementLayout::Stretch()), color);
    return canvas.transform();
}

void BuildLogoScene(platform::Scene& scene) {
    platform::Transform& canvas = IntroBackdrop(scene, "LogoCanvas", Style::kBlue);
    W::Circle(canvas, "Ball", {0.5f, 0.5f}, {0, 160}, 220, Style::kWhite);
    W::Label(canvas, "Title", ElementLayout::Pinned({0.5f, 0.5f}, {0, -60}, {1000, 160}), "BOUNCEFOLD", 120,
             Style::kWhite);
    canvas.gameObject().AddComponent<LogoScreen>();
}

void BuildFirstLoadingScene(platform::Scene& scene) {
    // Clears the loading flag a moment after this scene is gone; it outlives the scene.
    scene.CreateGameObject("BetweenScenesValueSetter").AddComponent<BetweenScenesValueSetter>();
    platform::Transform& canvas = IntroBackdrop(scene, "LoadingCanvas", Style::kInk);
    // Left-aligned in a fixed box so that the word keeps its place while the dots after it change.
    auto& label = W::Label(canvas, "Loading", ElementLayout::Pinned({0.5f, 0.5f}, {0, 0}, {460, 140}), "Loading",
                           96, Style::kWhite, true, platform::ui::TextAlign::Left);
    label.gameObject().AddComponent<LoadingScreenAnimation>().loadingText.Reset(&label);
    auto& loader = canvas.gameObject().AddComponent<ScreenLoader>();
    // The loader is set up right after it is added, because the target scene and the canvas are
    // known only here.
    loader.targetSceneName = kGameSceneName;
    loader.canDelay = true;
    loader.canvasGO.Reset(&canvas.gameObject());
}

}  // namespace

void RegisterIntroScenes() {
    // Repeated calls do nothing, so neither scene is registered twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The order of these two calls is the build order: logo, then loading.
    platform::SceneLoader::Register(kLogoSceneName, BuildLogoScene);
    platform::SceneLoader::Register(kLoadingSceneName, BuildFirstLoadingScene);
}

}  // namespace Game::Content
