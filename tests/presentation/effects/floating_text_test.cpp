/*
 * Plays floating texts frame by frame and checks what shows on screen: opacity, size, position and
 * the moment a text goes. The fixture puts a start point and a target on one canvas; texts appear
 * as children of the start point, which is where LiveText looks for them. Checks are placed by
 * counting frames of a sixtieth of a second, so they depend on the animations' timings.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "presentation/effects/floating_text_manager.h"

namespace {

using platform::ui::ElementLayout;

class FloatingTextTest : public ::testing::Test {
protected:
    FloatingTextTest() {
        auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "Canvas", nullptr, 0);
        start = &platform::ui::CreateElement("Start", canvas.transform(), ElementLayout::Pinned({0.5f, 0.5f}, {0, 0}, {100, 100}))
                     .transform();
        target = &platform::ui::CreateElement("MoneyLabel", canvas.transform(),
                                              ElementLayout::Pinned({1, 1}, {-100, -100}, {100, 100}))
                      .transform();
        texts = &runtime.scene().CreateGameObject("FloatingTextManager").AddComponent<Game::FloatingTextManager>();
    }
    // Looks at the first child only, so it suits one text at a time; null once that text has gone.
    platform::ui::Text* LiveText() const {
        return start->childCount() > 0 ? start->GetChild(0)->gameObject().GetComponent<platform::ui::Text>() : nullptr;
    }

    platform::Runtime runtime;
    // Declared after runtime because its initialiser calls into it.
    platform::ui::UiSystem& ui = runtime.AddSystem<platform::ui::UiSystem>();
    platform::Transform* start = nullptr;
    platform::Transform* target = nullptr;
    Game::FloatingTextManager* texts = nullptr;
};

TEST_F(FloatingTextTest, ATextOfDurationOneAtSpeedFiveLivesAFifthOfASecond) {
    runtime.Step();
    ASSERT_EQ(Game::FloatingTextManager::Instance(), texts);
    // Duration 1 at speed 5 gives 1 / 5 = 0.2 s, or 12 frames; the checks below fall on frames 6,
    // 10 and 14.
    texts->PlayFloatingText("+25", 1.0f, glm::vec3(0.0f), *start);
    ASSERT_NE(LiveText(), nullptr);
    EXPECT_EQ(LiveText()->text(), "+25");
    runtime.StepFrames(6);  // 0.1 s: t = 0.5, still fully opaque and growing
    EXPECT_FLOAT_EQ(LiveText()->color().a, 1.0f);
    EXPECT_GT(start->GetChild(0)->localScale().x, 0.0f);
    runtime.StepFrames(4);  // 0.167 s: t = 0.83, fading
    ASSERT_NE(LiveText(), nullptr);
    EXPECT_LT(LiveText()->color().a, 1.0f);
    runtime.StepFrames(4);  // 0.233 s: gone
    EXPECT_EQ(texts->liveTexts(), 0);
    EXPECT_EQ(LiveText(), nullptr);
}

TEST_F(FloatingTextTest, AComboPopsFliesToItsTargetBouncesItOnceAndIsGone) {
    runtime.Step();
    int bounces = 0;
    // The callback changes a local by reference, so the pop has to end before the test returns; 3
    // + 14 + 30 = 47 frames give it about 0.78 s.
    texts->PlayComboText(25, "+25", 1.0f, *start, *target, 5.0f, [&] { ++bounces; });
    runtime.StepFrames(3);
    ASSERT_NE(LiveText(), nullptr);
    EXPECT_GT(LiveText()->color().a, 0.0f) << "fading in";
    runtime.StepFrames(14);  // into the flight
    auto* rect = start->GetChild(0)->gameObject().GetComponent<platform::ui::RectTransform>();
    EXPECT_GT(rect->anchoredPosition().x, 0.0f) << "on its way to the money label (up and right)";
    EXPECT_GT(rect->anchoredPosition().y, 0.0f);
    runtime.StepFrames(30);
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(texts->liveTexts(), 0);
}

}  // namespace
