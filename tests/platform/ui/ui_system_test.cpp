/*
 * Checks the UI system from two sides: direct questions (`HitTest`, `ButtonAt`, the draw list) and
 * finger scripts played through the input system. The scripted finger queues its gestures and the
 * runtime plays them frame by frame, so a test has to step as many frames as its script is long
 * before it reads the clicks. Screen size decides the expected positions: at 1080 x 1920 a
 * reference unit is one pixel, at 540 x 960 it is half a pixel, and y grows upwards. The two
 * wiring tests build their own runtime to control when the UI and input systems come and go.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/vertical_layout_group.h"

namespace {

using platform::ui::ElementLayout;
using testing_support::NameAt;
using testing_support::UiTest;

// Screen 1080 x 1920, so reference units are pixels; every box is centred on the screen.
class HitTestTest : public UiTest {
protected:
    void SetUp() override { ui.SetScreenSize({1080, 1920}); }
    // Returns the image, so a test can switch its raycast target or enabled flag, while its
    // `transform()` can still be the parent of the next panel.
    platform::ui::Image& Panel(const std::string& name, platform::Transform& parent, glm::vec2 size) {
        return platform::ui::AddImage(Box(name, parent, {0, 0}, size), glm::vec4(1.0f));
    }
    const glm::vec2 centre{540, 960};
};

// The boxes share one centre, so moving the probe to the right leaves them one at a time: +40 is
// outside FrontSmall (half width 25) but inside BackChild (50), +150 is inside BackMiddle (200),
// +300 is inside BackPanel (400) and +500 is outside them all. Front is created before Back, so
// its place on top has to come from the sorting order.
TEST_F(HitTestTest, TopmostTargetWinsAcrossSiblingsChildrenAndCanvasOrder) {
    auto& front = MakeCanvas(5, "Front");
    auto& back = MakeCanvas(0, "Back");
    Panel("BackPanel", back.transform(), {800, 800});
    auto& child =
        Panel("BackChild", Panel("BackMiddle", back.transform(), {400, 400}).transform(), {100, 100});
    Panel("FrontSmall", front.transform(), {50, 50});

    EXPECT_EQ(NameAt(ui, centre), "FrontSmall") << "higher sorting order is on top";
    EXPECT_EQ(NameAt(ui, centre + glm::vec2(40, 0)), "BackChild") << "children over their parent";
    EXPECT_EQ(NameAt(ui, centre + glm::vec2(150, 0)), "BackMiddle") << "later sibling over earlier";
    EXPECT_EQ(NameAt(ui, centre + glm::vec2(300, 0)), "BackPanel");
    EXPECT_EQ(NameAt(ui, centre + glm::vec2(500, 0)), "") << "outside every element";

    child.SetRaycastTarget(false);
    EXPECT_EQ(NameAt(ui, centre + glm::vec2(40, 0)), "BackMiddle") << "non-targets are seen through";
    child.SetRaycastTarget(true);
    child.SetEnabled(false);
    EXPECT_EQ(NameAt(ui, centre + glm::vec2(40, 0)), "BackMiddle") << "disabled graphics are not hit";
    // BackChild is still disabled at this point, so with the front canvas gone the centre falls to
    // BackMiddle.
    front.gameObject().SetActive(false);
    EXPECT_EQ(NameAt(ui, centre), "BackMiddle") << "an inactive canvas is not hit";
    // The label is the newest sibling and covers the centre, so it would win this hit test if it
    // were a target.
    platform::ui::AddText(Box("Label", back.transform(), {0, 0}, {900, 900}), "hello", 40, glm::vec4(1.0f));
    EXPECT_EQ(NameAt(ui, centre), "BackMiddle") << "labels are not raycast targets by default";
}

// Each group flag is put back before the next cause is tried, so every null from `ButtonAt` has a
// single reason: first the group is not interactable, then it does not block, and last the button
// itself is not interactable.
TEST_F(HitTestTest, CanvasGroupsPassTouchesThroughOrStopButtonsButStillBlock) {
    auto& canvas = MakeCanvas();
    Panel("Below", canvas.transform(), {800, 800});
    auto& groupRoot = Box("Group", canvas.transform(), {0, 0}, {400, 400});
    auto& group = groupRoot.gameObject().AddComponent<platform::ui::CanvasGroup>();
    auto& button = MakeButton("Button", groupRoot.transform(), {0, 0}, {200, 200});

    EXPECT_EQ(ui.ButtonAt(centre), &button);
    group.SetInteractable(false);
    EXPECT_EQ(NameAt(ui, centre), "Button") << "a non-interactable group still blocks";
    EXPECT_EQ(ui.ButtonAt(centre), nullptr);
    EXPECT_TRUE(input.IsOverUi(centre)) << "the input system asks the same hit test";
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NameAt(ui, centre), "Below") << "touches pass through to what is below";
    // A graphic is hit here, but Below carries no button, and the one above it must not be
    // reported through the group.
    EXPECT_EQ(ui.ButtonAt(centre), nullptr);
    button.SetInteractable(false);
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(ui.ButtonAt(centre), nullptr) << "a non-interactable button";
}

// A press, a release and a cancel take one frame each, and holds and moves take the number of
// frames they are given. `Hold(3).Release()` therefore needs 4 frames, and a press with a 3-frame
// move and a release needs 5; stepping fewer would read the counts too early.
TEST_F(UiTest, ScriptedTapClicksOnlyWhenItEndsOnTheButtonItPressed) {
    ui.SetScreenSize({540, 960});
    auto& canvas = MakeCanvas();
    // 300 x 150 reference units at the centre: pixels 195..345 x 442.5..517.5.
    auto& button = MakeButton("Play", canvas.transform(), {0, 0}, {300, 150});
    // At half scale 500 units are 250 pixels, so this button is centred at y = 480 + 250 = 730,
    // which is where the slide below ends.
    auto& other = MakeButton("Other", canvas.transform(), {0, 500}, {300, 150});
    int clicks = 0, otherClicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });
    other.OnClick.Subscribe([&] { ++otherClicks; });
    const glm::vec2 onButton{270, 480};

    finger.Press(onButton);
    // Only the press is played by this step, so the pressed state can be seen before the release
    // ends it.
    runtime.Step();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(ui.pressedButton(), &button);
    finger.Hold(3).Release();
    runtime.StepFrames(4);
    EXPECT_EQ(clicks, 1) << "press, then release inside";
    EXPECT_FALSE(button.pressed());

    finger.Press(onButton).MoveTo({270, 730}, 3).Release();  // slides onto the other button
    runtime.StepFrames(5);
    finger.Press(onButton).Cancel();
    runtime.StepFrames(2);
    // Of the three gestures since the last check only this one clicks: finger 0 stays on the
    // button while finger 1 comes and goes, which takes the count from 1 to 2.
    finger.Press(onButton, 0).Press({50, 50}, 1).Release(1).Hold(1).Release(0);  // a second finger elsewhere
    runtime.StepFrames(5);
    EXPECT_EQ(clicks, 2) << "a slide away and a cancel do not click; a second finger changes nothing";
    EXPECT_EQ(otherClicks, 0) << "a release over another button does not click it";

    // The roles are swapped: finger 0 lands away from both buttons, and finger 1 does a complete
    // press and release on the button without being counted.
    finger.Press({50, 50}).Press(onButton, 1).Release(1).Release(0);
    runtime.StepFrames(4);
    EXPECT_EQ(clicks, 2) << "only finger 0 presses buttons";

    button.SetInteractable(false);
    finger.Tap(onButton);
    runtime.StepFrames(2);
    EXPECT_EQ(clicks, 2) << "a button that is not interactable";
}

// An exception from a handler must not leave the frame step, or one faulty button would stop the
// whole game loop; it is only counted. The tap takes two frames, and the third shows that stepping
// goes on afterwards.
TEST_F(UiTest, ClickHandlerErrorsAreLoggedNotThrown) {
    ui.SetScreenSize({1080, 1920});
    auto& canvas = MakeCanvas();
    auto& button = MakeButton("Broken", canvas.transform(), {0, 0}, {300, 300});
    button.OnClick.Subscribe([] { throw std::runtime_error("no panel"); });
    finger.Tap({540, 960});
    EXPECT_NO_THROW(runtime.StepFrames(3));
    EXPECT_EQ(ui.clickErrorCount(), 1u);
}

// The scale is 540 / 1080 = 0.5. The 600 x 400 panel becomes 300 x 200 pixels around (270, 480),
// which gives 120..420 by 380..580; radius 40 becomes 20 and font size 64 becomes 32. The upper
// canvas is created first, so creation order alone would put the blue background on top.
TEST_F(UiTest, DrawListIsBackToFrontWithGroupAlphaScaledSizesAndButtonTint) {
    ui.SetScreenSize({540, 960});
    auto& canvas = MakeCanvas(1, "Top");
    auto& under = MakeCanvas(0, "Under");
    auto& back = Box("Back", under.transform(), {0, 0}, {1080, 1920});
    platform::ui::AddImage(back, {0, 0, 1, 1}, 0, false);
    auto& panel = Box("Panel", canvas.transform(), {0, 0}, {600, 400});
    panel.gameObject().AddComponent<platform::ui::CanvasGroup>().SetAlpha(0.5f);
    auto& image = platform::ui::AddImage(panel, {1, 0, 0, 0.8f}, 40);
    image.SetSprite("card");
    image.SetFillMethod(platform::ui::FillMethod::Horizontal);
    image.SetFillAmount(1.5f);
    auto& label = Box("Label", panel.transform(), {0, 0}, {400, 100});
    platform::ui::AddText(label, "Level 3", 64, {0, 0, 0, 1}, true, platform::ui::TextAlign::Left);
    // Its alpha is 0, so it adds no command. The four that remain are the background, the card,
    // the label and the button.
    auto& invisible = Box("Invisible", panel.transform(), {0, 0}, {10, 10});
    platform::ui::AddImage(invisible, {1, 1, 1, 0});
    // This is a child of the canvas and not of the panel, so it lies outside the alpha group and
    // is drawn after everything in the panel.
    auto& button = MakeButton("Button", canvas.transform(), {0, -600}, {200, 100});
    // The flag is set by hand, with no finger involved. The button's image is white, so a red
    // channel below 1 shows the pressed tint.
    button.SetPressed(true);

    runtime.Step();  // OnLateFrame fills the list
    const auto& commands = ui.drawList().commands;
    ASSERT_EQ(commands.size(), 4u) << "fully transparent graphics are skipped";
    EXPECT_EQ(commands[0].color, glm::vec4(0, 0, 1, 1)) << "the lower canvas first";
    const auto& card = commands[1];
    EXPECT_EQ(card.kind, platform::ui::DrawKind::Rect);
    EXPECT_FLOAT_EQ(card.color.a, 0.4f) << "colour alpha times group alpha";
    EXPECT_FLOAT_EQ(card.cornerRadius, 20.0f) << "radius scales to pixels";
    EXPECT_EQ(card.sprite, "card");
    EXPECT_FLOAT_EQ(card.fillAmount, 1.0f) << "fill amount clamps";
    EXPECT_EQ(card.min, glm::vec2(120, 380));
    EXPECT_EQ(card.max, glm::vec2(420, 580));
    const auto& text = commands[2];
    EXPECT_EQ(text.kind, platform::ui::DrawKind::Text);
    EXPECT_EQ(text.text, "Level 3");
    EXPECT_FLOAT_EQ(text.fontSize, 32.0f);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.align, platform::ui::TextAlign::Left);
    EXPECT_FLOAT_EQ(text.color.a, 0.5f);
    EXPECT_LT(commands[3].color.r, 1.0f) << "a pressed button is drawn darker";
}

// The content hangs from the top edge of the viewport, so its anchored y is the distance scrolled.
// It runs from 0 to 2000 - 600 = 1400, and the normalized position is that distance divided by
// 1400.
TEST_F(UiTest, ScrollViewDragsItsContentWithinItsEndsAndClipsIt) {
    ui.SetScreenSize({1080, 1920});
    auto& canvas = MakeCanvas();
    // Viewport 600 x 600 centred: pixels y 660..1260. Content: 10 rows of 200 = 2000 tall.
    auto& viewport = Box("Viewport", canvas.transform(), {0, 0}, {600, 600});
    platform::ui::AddImage(viewport, {1, 1, 1, 1});
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollView>();
    auto& content = platform::ui::CreateElement("Content", viewport.transform(),
                                                ElementLayout::Pinned({0.5f, 1.0f}, {0, 0}, {600, 0}));
    auto& layout = content.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    // The content is created with height 0 and gets its 2000 from the rows through this flag; the
    // scroll range depends on it.
    layout.fitHeight = true;
    std::vector<platform::ui::Button*> rows;
    for (int i = 0; i < 10; ++i) {
        auto& row = MakeButton("Row" + std::to_string(i), content.transform(), {0, 0}, {0, 200});
        rows.push_back(&row);
    }
    scroll.SetContent(&content);
    int row0Clicks = 0;
    rows[0]->OnClick.Subscribe([&] { ++row0Clicks; });

    // No frame has run yet, so the hit test needs a layout that is up to date when asked. Row0
    // covers y 1060..1260. Row3 would cover 460..660, so y 600 is on a row that exists but lies
    // below the viewport.
    EXPECT_EQ(NameAt(ui, {540, 1200}), "Row0");
    EXPECT_EQ(NameAt(ui, {540, 600}), "") << "rows below the viewport are clipped away";
    runtime.Step();
    bool clippedRow = false;
    for (const auto& c : ui.drawList().commands) clippedRow |= c.clipped && c.clipMin.y == 660.0f;
    EXPECT_TRUE(clippedRow) << "content commands carry the viewport clip";

    // Press, ten moves and release make 12 frames. Row0 ends up at 1360..1560, above the viewport,
    // and Row1 at 1160..1360, so the point that was on Row0 now finds Row1.
    finger.Press({540, 1200}).MoveTo({540, 1500}, 10).Release();  // drag up by 300 px
    runtime.StepFrames(12);
    EXPECT_EQ(row0Clicks, 0) << "a drag does not click the row it started on";
    EXPECT_NEAR(content.anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_EQ(NameAt(ui, {540, 1200}), "Row1");
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 300.0f / 1400.0f, 1e-4f);

    // What goes beyond an end is dropped and not remembered: 300 + 5000 stops at 1400, and from
    // there -9000 stops at 0.
    scroll.ScrollByPixels(5000);
    EXPECT_NEAR(content.anchoredPosition().y, 1400.0f, 1e-3f) << "stops with the last row at the bottom";
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    scroll.ScrollByPixels(-9000);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 1e-3f) << "and with the first row at the top";

    finger.Tap({540, 1200});
    runtime.StepFrames(2);
    EXPECT_EQ(row0Clicks, 1) << "a tap inside the scroll view still clicks";
}

// The test owns this UI system itself, so it can destroy it while the input system and the scene
// live on. The canvas and its box still exist after the reset, so the last `IsOverUi` is false
// because the hit test was removed, not because there is nothing to hit.
TEST(UiSystemWiring, InstallsItsHitTestAndRemovesItWhenGone) {
    platform::Runtime runtime;
    auto& input = runtime.AddSystem<platform::InputSystem>();
    auto ui = std::make_unique<platform::ui::UiSystem>(&input);
    auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "Canvas", nullptr);
    auto& box =
        platform::ui::CreateElement("Box", canvas.transform(), platform::ui::ElementLayout::Stretch());
    platform::ui::AddImage(box, glm::vec4(1.0f));
    EXPECT_EQ(platform::ui::UiSystem::Current(), ui.get());
    EXPECT_TRUE(input.IsOverUi({10, 10}));
    ui.reset();
    EXPECT_FALSE(input.IsOverUi({10, 10}));
    EXPECT_EQ(platform::ui::UiSystem::Current(), nullptr);
}

// The systems are added in the reverse of the fixture's order. The UI system finds no input system
// at first and connects while a frame runs, so its connection and screen size can be relied on
// only after a step.
TEST(UiSystemWiring, ConnectsToAnInputSystemAddedAfterIt) {
    platform::Runtime runtime;
    auto& ui = runtime.AddSystem<platform::ui::UiSystem>();
    EXPECT_FALSE(ui.inputConnected());
    auto& input = runtime.AddSystem<platform::InputSystem>();
    input.SetScreenSize({1080, 1920});
    runtime.Step();
    EXPECT_TRUE(ui.inputConnected());
    EXPECT_EQ(ui.screenSize(), glm::vec2(1080, 1920)) << "the window's size, kept by the input system";
}

}  // namespace
