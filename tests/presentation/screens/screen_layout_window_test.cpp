// The screens keep their portrait layout in windows of every shape: the game's view takes the
// portrait part of the window, the 3D view is drawn at the view's size, and the start screen's
// pills, buttons and hint neither overlap nor leave the window. Drawn through an offscreen GL
// context; skipped without one.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "shell/game/game_manager.h"
#include "shell/game/game_window_test_fixture.h"

namespace {

struct NamedRect {
    std::string name;
    platform::ui::ScreenRect rect;  // window coordinates
};

bool Overlap(const platform::ui::ScreenRect& a, const platform::ui::ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class ScreenLayoutWindowTest : public testing_support::GameSceneWindowTest {
protected:
    ScreenLayoutWindowTest() : GameSceneWindowTest({270, 480}) {}

    // The active element `name` (the first in the scene, or the child `name` of `parentName`),
    // in window coordinates.
    void Collect(std::vector<NamedRect>& rects, const std::string& name, const std::string& parentName = "") {
        platform::GameObject* object = runtime->scene().FindByName(parentName.empty() ? name : parentName);
        if (object && !parentName.empty()) {
            platform::GameObject* child = nullptr;
            for (platform::Transform* t : object->transform().children()) {
                if (t->gameObject().name() == name) child = &t->gameObject();
            }
            object = child;
        }
        ASSERT_NE(object, nullptr) << name;
        if (!object->activeInHierarchy()) return;
        auto* rect = object->GetComponent<platform::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        platform::ui::ScreenRect area = rect->screenRect();
        const glm::vec2 offset = window->screenView().offset;
        area.min += offset;
        area.max += offset;
        rects.push_back({name, area});
    }
};

TEST_F(ScreenLayoutWindowTest, TheStartScreenKeepsItsLayoutInWindowsOfEveryShape) {
    const glm::ivec2 sizes[] = {{360, 640}, {540, 960}, {540, 1200}, {800, 600}, {1000, 700}, {1920, 1080}};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        if (const std::string error = OpenWindow(size); !error.empty()) GTEST_SKIP() << error;
        // Level 6: the start upgrades and the game modes' button are on the start screen too.
        std::ofstream(SavePath()) << R"({"levelNumber": 5, "levelIndex": 5, "score": 100})";
        Game::GameManager* gm = &StartInWindow();
        runtime->StepFrames(3);

        const platform::ScreenView view = window->screenView();
        const float aspect = view.size.x / view.size.y;
        EXPECT_GE(aspect, Game::Content::kGameViewAspect.min - 0.01f);
        EXPECT_LE(aspect, Game::Content::kGameViewAspect.max + 0.01f);
        EXPECT_EQ(platform::ui::UiSystem::Current()->screenSize(), view.size) << "the UI lays out in the view";
        const glm::vec2 density = glm::vec2(window->drawableSize()) / glm::vec2(window->size());
        EXPECT_EQ(glm::vec2(renderer->frameSize()), glm::round(view.size * density)) << "the 3D view fills it";

        std::vector<NamedRect> rects;
        for (const char* name : {"LevelPill", "MoneyPill", "HapticButton", "SettingsButton", "StoreButton"}) {
            Collect(rects, name);
        }
        Collect(rects, "LeftArrow", "Tutorial");
        Collect(rects, "RightArrow", "Tutorial");
        Collect(rects, "Pill", "Tutorial");
        if (HasFatalFailure()) return;
        Collect(rects, "UpgradeLevel");
        Collect(rects, "UpgradeIncome");
        Collect(rects, "GameModesButton");
        EXPECT_EQ(rects.size(), 11u) << "every element of the start screen is shown";
        for (size_t i = 0; i < rects.size(); ++i) {
            const platform::ui::ScreenRect& r = rects[i].rect;
            EXPECT_TRUE(r.min.x >= 0.0f && r.min.y >= 0.0f && r.max.x <= size.x && r.max.y <= size.y)
                << rects[i].name << " leaves the window";
            for (size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(Overlap(r, rects[j].rect)) << rects[i].name << " overlaps " << rects[j].name;
            }
        }
        Shot("start_" + std::to_string(size.x) + "x" + std::to_string(size.y));

        // The win screen while an item is on its way: one card holds the progress and the
        // wheel, NEXT stands below it.
        gm->UIManager->ShowWinCase();
        runtime->StepFrames(2);
        ASSERT_TRUE(gm->UIManager->progressDisplayVisible());
        std::vector<NamedRect> win;
        Collect(win, "Card", "EndRewardProgress");
        Collect(win, "SpinWheelPanel");
        Collect(win, "NextButton", "EndRewardProgress");
        if (HasFatalFailure()) return;
        ASSERT_EQ(win.size(), 3u);
        const platform::ui::ScreenRect &card = win[0].rect, &wheel = win[1].rect, &next = win[2].rect;
        EXPECT_TRUE(wheel.min.x >= card.min.x && wheel.max.x <= card.max.x && wheel.min.y >= card.min.y &&
                    wheel.max.y <= card.max.y)
            << "the wheel lies inside the card";
        EXPECT_FALSE(Overlap(card, next));
        for (const NamedRect& r : win) {
            EXPECT_TRUE(r.rect.min.x >= 0.0f && r.rect.min.y >= 0.0f && r.rect.max.x <= size.x && r.rect.max.y <= size.y)
                << r.name << " leaves the window";
        }
        Shot("win_" + std::to_string(size.x) + "x" + std::to_string(size.y));
    }
}

}  // namespace
