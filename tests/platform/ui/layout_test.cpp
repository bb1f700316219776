/*
 * Compares the places and scale factors computed for UI elements with values worked out by hand.
 * Elements are created under a canvas, the screen size is set and screenRect() is read back, so
 * anchors, pivots, canvas scale and local scale are checked by their combined result. Screen
 * rectangles start at the bottom-left, with y growing upwards. Anchored elements are read without
 * stepping a frame; the layout group test first builds the draw list, because that arranges the
 * rows.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/vertical_layout_group.h"

namespace {

using platform::ui::ElementLayout;
using platform::ui::ScreenRect;
using testing_support::UiTest;

// Checks each edge on its own without stopping, so one failure shows every wrong edge; the
// tolerance absorbs float rounding from scaling.
void ExpectRect(const ScreenRect& actual, glm::vec2 min, glm::vec2 max, const std::string& what) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, max.y, 1e-3f) << what;
}

TEST_F(UiTest, AnchorsPivotAndScalerPlaceElementsAtBothPhoneSizes) {
    auto& canvas = MakeCanvas();
    auto& centred = platform::ui::CreateElement("Centred", canvas.transform(),
                                                ElementLayout::Pinned({0.5f, 0.5f}, {0, 0}, {200, 100}));
    auto& topRight = platform::ui::CreateElement("TopRight", canvas.transform(),
                                                 ElementLayout::Pinned({1, 1}, {-40, -40}, {130, 130}));
    auto& stretched = platform::ui::CreateElement("Stretched", canvas.transform(), ElementLayout::Stretch());
    // The order is left, right, bottom, top: at 1080 x 1920 the rectangle runs from (10, 30) to
    // (1080 - 20, 1920 - 40).
    stretched.StretchToParent(10, 20, 30, 40);
    // A child pinned to the bottom-left of a stretched parent, offset by its pivot.
    auto& child = platform::ui::CreateElement("Child", stretched.transform(),
                                              ElementLayout::Pinned({0, 0}, {50, 60}, {100, 80}));
    // Stretched horizontally only: the width follows the parent, the height is its own.
    ElementLayout band;
    band.anchorMin = {0.0f, 1.0f};
    band.anchorMax = {1.0f, 1.0f};
    band.pivot = {0.5f, 1.0f};
    // On a stretched axis the size is added to the parent's width: 1080 - 100 = 980, centred by
    // the pivot to span 50 to 1030.
    band.size = {-100.0f, 200.0f};
    auto& topBand = platform::ui::CreateElement("TopBand", canvas.transform(), band);

    struct Case {
        glm::vec2 screen;
        platform::ui::RectTransform* element;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {{540, 960}, &centred, {220, 455}, {320, 505}},  {{1080, 1920}, &centred, {440, 910}, {640, 1010}},
        {{540, 960}, &topRight, {455, 875}, {520, 940}}, {{1080, 1920}, &topRight, {910, 1750}, {1040, 1880}},
        {{540, 960}, &stretched, {5, 15}, {530, 940}},   {{1080, 1920}, &stretched, {10, 30}, {1060, 1880}},
        {{540, 960}, &child, {30, 45}, {80, 85}},        {{1080, 1920}, &child, {60, 90}, {160, 170}},
        {{540, 960}, &topBand, {25, 860}, {515, 960}},   {{1080, 1920}, &topBand, {50, 1720}, {1030, 1920}},
    };
    // The same elements serve both sizes and no frame runs in between, so each rectangle must
    // follow the new screen size at once. At 540 x 960 the scale is 0.5, which turns the 200 x 100
    // box into 100 x 50 around (270, 480).
    for (const Case& c : cases) {
        ui.SetScreenSize(c.screen);
        ExpectRect(c.element->screenRect(), c.min, c.max,
                   c.element->gameObject().name() + " at " + std::to_string(int(c.screen.x)));
    }
}

TEST(CanvasScaler, MatchBlendsWidthAndHeightInLogSpace) {
    platform::Runtime runtime;
    auto& canvas = platform::ui::CreateCanvas(runtime.scene(), "Canvas", nullptr);
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean: 1080 x 1080
    // gives sqrt(1 * 0.5625) = 0.75, and 2160 x 960 gives sqrt(2 * 0.5) = 1, where a plain average
    // would give 1.25. A zero-width screen yields 1.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},   {{540, 960}, 1.0f, 0.5f},      {{1080, 1920}, 0.5f, 1.0f},
        {{1080, 1080}, 0.0f, 1.0f}, {{1080, 1080}, 1.0f, 0.5625f}, {{1080, 1080}, 0.5f, 0.75f},
        {{2160, 960}, 0.5f, 1.0f},  {{0, 960}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // A reference with a zero side must not take effect, since the scale is a ratio to it.
    canvas.SetReferenceResolution({0, 100});
    EXPECT_EQ(canvas.referenceResolution(), platform::ui::Canvas::kDefaultReferenceResolution);
}

TEST_F(UiTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
    ui.SetScreenSize({1080, 1920});
    auto& canvas = MakeCanvas();
    auto& panel = platform::ui::CreateElement("Panel", canvas.transform(),
                                              ElementLayout::Pinned({0, 0}, {100, 100}, {400, 200}));
    auto& inner = platform::ui::CreateElement("Inner", panel.transform(),
                                              ElementLayout::Pinned({1, 1}, {-10, -10}, {100, 50}));
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectRect(panel.screenRect(), {100, 100}, {300, 200}, "panel shrinks towards its bottom-left pivot");
    // The corner offset halves to 5 and the size to 50 x 25, so the box ends at (295, 195) and
    // starts at (245, 170).
    ExpectRect(inner.screenRect(), {245, 170}, {295, 195}, "offsets and sizes inside shrink too");
}

TEST_F(UiTest, VerticalLayoutStacksActiveChildrenAndFitsItsHeight) {
    ui.SetScreenSize({1080, 1920});
    auto& canvas = MakeCanvas();
    ElementLayout listLayout = ElementLayout::Pinned({0.5f, 1.0f}, {0, 0}, {600, 0});
    auto& list = platform::ui::CreateElement("List", canvas.transform(), listLayout);
    auto& layout = list.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.padding = {20, 20, 10, 30};
    layout.spacing = 5;
    layout.fitHeight = true;
    auto& a = Box("A", list.transform(), {0, 0}, {0, 100});
    auto& hidden = Box("Hidden", list.transform(), {0, 0}, {0, 500});
    auto& b = Box("B", list.transform(), {0, 0}, {0, 50});
    // Were this row still counted, the list would grow by its 500 plus one more spacing of 5.
    hidden.gameObject().SetActive(false);

    ui.BuildDrawList();  // arranges
    // Top padding, row, spacing, row and bottom padding add up to 195, so the list hanging from
    // 1920 ends at 1725.
    EXPECT_FLOAT_EQ(list.sizeDelta().y, 10 + 100 + 5 + 50 + 30);
    ExpectRect(list.screenRect(), {240, 1725}, {840, 1920}, "list");
    ExpectRect(a.screenRect(), {260, 1810}, {820, 1910}, "first row under the top padding");
    ExpectRect(b.screenRect(), {260, 1755}, {820, 1805}, "inactive rows take no space");
}

}  // namespace
