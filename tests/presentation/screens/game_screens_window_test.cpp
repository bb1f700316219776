// Reference scenes of the game drawn in a window (an offscreen GL context): what the player
// sees on the cards and through the fade. Frames are also saved beside the test's temporary
// files for a look. Skipped without a GL context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/game_scene.h"
#include "content/scenes/game_systems.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/text_label.h"
#include "platform/render/texture_library.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"
#include "presentation/effects/fader.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_window_test_fixture.h"

namespace {

class GameScreensWindowTest : public testing_support::GameSceneWindowTest {
protected:
    GameScreensWindowTest() : GameSceneWindowTest({270, 480}) {}
    // A big bright label with a plate straight ahead of the camera, behind whatever UI covers
    // the middle of the screen.
    void PutLabelBehindTheMiddle() {
        platform::Camera* camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
        platform::GameObject& object = runtime->scene().CreateGameObject("ProbeLabel");
        object.transform().SetPosition(camera->transform().position() + camera->transform().forward() * 6.0f);
        auto& label = object.AddComponent<platform::TextLabel>("888");
        label.fontSize = 3.0f;
        label.color = {1.0f, 1.0f, 1.0f, 1.0f};
        label.outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
        label.showPlate = true;
        label.plateColor = {0.9f, 0.1f, 0.1f, 1.0f};
        label.alwaysOnTop = true;
    }
    void ShowWorldLabels(bool shown) {
        for (platform::TextLabel* label : runtime->scene().FindAll<platform::TextLabel>()) label->SetEnabled(shown);
    }
    // Pixels of `rect` (screen units, origin bottom-left; inset past the rounded corners) that
    // differ between the two frames.
    int DifferingPixels(const platform::TextureImage& a, const platform::TextureImage& b,
                        const platform::ui::ScreenRect& rect, float inset) const {
        const glm::vec2 toPixels = glm::vec2(a.width, a.height) / glm::vec2(window->size());
        int differing = 0;
        for (int y = static_cast<int>((rect.min.y + inset) * toPixels.y);
             y < static_cast<int>((rect.max.y - inset) * toPixels.y); ++y) {
            for (int x = static_cast<int>((rect.min.x + inset) * toPixels.x);
                 x < static_cast<int>((rect.max.x - inset) * toPixels.x); ++x) {
                const size_t at = (static_cast<size_t>(a.height - 1 - y) * a.width + x) * 4;
                for (int c = 0; c < 3; ++c) {
                    if (a.rgba[at + c] != b.rgba[at + c]) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        return differing;
    }
    // Every card shown now (a near-opaque image of at least a twentieth of the screen):
    // none of its pixels change when every world label is hidden, since it covers the world.
    void ExpectCardsHideWorldLabels(const std::string& name) {
        runtime->StepFrames(90);  // the cards' entrances have settled
        ShowWorldLabels(true);
        runtime->StepFrames(1);
        const platform::TextureImage withLabels = Shot(name + "_with_labels");
        ShowWorldLabels(false);
        runtime->StepFrames(1);
        const platform::TextureImage withoutLabels = Shot(name + "_without_labels");
        const glm::vec2 screen = glm::vec2(window->size());
        int cards = 0;
        for (platform::ui::Image* image : runtime->scene().FindAll<platform::ui::Image>()) {
            auto* rect = image->GetComponent<platform::ui::RectTransform>();
            if (!rect || !image->isActiveAndEnabled() || image->color().a < 0.9f) continue;
            const platform::ui::ScreenRect area = rect->screenRect();
            if (area.size().x * area.size().y < screen.x * screen.y / 20.0f) continue;
            ++cards;
            // Past any rounded corner (a radius is at most half the shorter side).
            const float inset = 0.25f * std::min(area.size().x, area.size().y);
            EXPECT_EQ(DifferingPixels(withLabels, withoutLabels, area, inset), 0)
                << name << ": " << image->gameObject().name();
        }
        EXPECT_GT(cards, 0) << name;
        ShowWorldLabels(true);
    }

};

TEST_F(GameScreensWindowTest, WinAndFailCardsCoverEveryWorldLabelBehindThem) {
    Game::GameManager& gm = StartInWindow();
    runtime->StepFrames(3);
    PutLabelBehindTheMiddle();
    gm.UIManager->ShowFailCase();
    ExpectCardsHideWorldLabels("fail_card");
    EXPECT_FALSE(gm.UIManager->tutorialObj->activeSelf()) << "no swipe hint over the fail card";
    gm.UIManager->ShowInGameUI();
    gm.UIManager->ShowWinCase();
    ExpectCardsHideWorldLabels("win_card");
    EXPECT_FALSE(gm.UIManager->tutorialObj->activeSelf()) << "no swipe hint over the win screen";
}

TEST_F(GameScreensWindowTest, AFullFadeLeavesNothingOfTheWorldOrItsLabels) {
    Game::GameManager& gm = StartInWindow();
    runtime->StepFrames(3);
    PutLabelBehindTheMiddle();
    Game::Fader* fader = gm.UIManager->fader();
    ASSERT_NE(fader, nullptr);
    fader->Fade();
    runtime->StepFrames(60);
    ASSERT_NEAR(fader->alpha(), 1.0f, 1e-3f);
    const platform::TextureImage frame = Shot("faded");
    int lit = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4) {
        if (frame.rgba[i] > 8 || frame.rgba[i + 1] > 8 || frame.rgba[i + 2] > 8) ++lit;
    }
    EXPECT_EQ(lit, 0);
}

}  // namespace
