// Hit tests that reuse the targets of an earlier walk: every change that moves what lies
// under a point is seen by the next hit test, even changes no UI component reports.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/vertical_layout_group.h"

namespace {

using testing_support::UiTest;

// Screen 1080 x 1920, so reference units are pixels: a base fills the middle, and a popup
// inside a full-screen panel lies over its centre. The probe point is inside the popup
// (kProbe) only while the popup has its full size and place.
class HitRecordTest : public UiTest {
public:  // the change table below works on the fixture
    using UiTest::Box;
    using UiTest::scene;
    using UiTest::ui;

    void SetUp() override {
        ui.SetScreenSize({1080, 1920});
        platform::ui::AddImage(base, glm::vec4(1.0f));
        panel.StretchToParent();
        platform::ui::AddImage(popup, glm::vec4(1.0f));
    }

    std::string NameAt(glm::vec2 p) const { return testing_support::NameAt(ui, p); }

    // A list of two 100-unit rows hanging from y = 1660, clear of the base.
    platform::ui::VerticalLayoutGroup& MakeList() {
        auto& list = Box("List", canvas.transform(), {0, 700}, {600, 0});
        this->list = &list.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
        platform::ui::AddImage(Box("Row1", list.transform(), {0, 0}, {0, 100}), glm::vec4(1.0f));
        platform::ui::AddImage(Box("Row2", list.transform(), {0, 0}, {0, 100}), glm::vec4(1.0f));
        return *this->list;
    }

    platform::ui::VerticalLayoutGroup* list = nullptr;  // made by MakeList
    platform::ui::Canvas& canvas = MakeCanvas();
    platform::ui::RectTransform& base = Box("Base", canvas.transform(), {0, 0}, {800, 800});
    platform::ui::RectTransform& panel = Box("Panel", canvas.transform(), {0, 0}, {0, 0});
    platform::ui::RectTransform& popup = Box("Popup", panel.transform(), {0, 0}, {200, 200});
    platform::GameObject& outside = scene.CreateGameObject("Outside");
};

struct RecordChange {
    const char* what;
    std::function<void(HitRecordTest&)> prepare;
    std::function<void(HitRecordTest&)> change;
    bool seenAtOnce;  // else from the next frame on (the scene removes components then)
    glm::vec2 point;
    std::vector<std::string> expected;  // before the change, then after it
};

class HitRecordChangeTest : public HitRecordTest, public testing::WithParamInterface<RecordChange> {};

TEST_P(HitRecordChangeTest, AChangeBetweenHitTestsIsSeenByTheNextOne) {
    const RecordChange& c = GetParam();
    c.prepare(*this);
    runtime.Step();
    std::vector<std::string> names{NameAt(c.point)};
    runtime.Step();
    EXPECT_EQ(NameAt(c.point), names[0]) << c.what << ": a steady interface answers the same";
    c.change(*this);
    if (c.seenAtOnce) {
        EXPECT_EQ(NameAt(c.point), c.expected[1]) << c.what << ": at once";
    }
    runtime.Step();
    names.push_back(NameAt(c.point));
    EXPECT_EQ(names, c.expected) << c.what;
}

const glm::vec2 kProbe{590, 960};
const glm::vec2 kRow2{540, 1500};

INSTANTIATE_TEST_SUITE_P(
    Changes, HitRecordChangeTest,
    testing::Values(
        RecordChange{"the panel above the popup shrinks",
                     [](HitRecordTest&) {},
                     [](HitRecordTest& t) { t.panel.transform().SetLocalScale(glm::vec3(0.25f)); },
                     true,
                     kProbe,
                     {"Popup", "Base"}},
        RecordChange{"the popup moves out of the canvas",
                     [](HitRecordTest&) {},
                     [](HitRecordTest& t) { t.popup.transform().SetParent(&t.outside.transform(), false); },
                     true,
                     kProbe,
                     {"Popup", "Base"}},
        RecordChange{"the popup moves in from outside the canvas",
                     [](HitRecordTest& t) { t.popup.transform().SetParent(&t.outside.transform(), false); },
                     [](HitRecordTest& t) { t.popup.transform().SetParent(&t.panel.transform(), false); },
                     true,
                     kProbe,
                     {"Base", "Popup"}},
        RecordChange{
            "the popup stops being a raycast target",
            [](HitRecordTest&) {},
            [](HitRecordTest& t) { t.popup.GetComponent<platform::ui::Image>()->SetRaycastTarget(false); },
            true,
            kProbe,
            {"Popup", "Base"}},
        RecordChange{"a plain holder of the popup is destroyed",
                     [](HitRecordTest& t) {
                         auto& holder = t.scene.CreateGameObject("Holder", &t.panel.transform());
                         t.popup.transform().SetParent(&holder.transform(), false);
                     },
                     [](HitRecordTest& t) { t.scene.Destroy(t.popup.transform().parent()->gameObject()); },
                     true,
                     kProbe,
                     {"Popup", "Base"}},
        RecordChange{"a disabled RectTransform above the popup is removed",
                     [](HitRecordTest& t) {
                         t.panel.SetAnchoredPosition({300, 0});
                         t.panel.SetEnabled(false);  // still lays out what is inside it
                     },
                     [](HitRecordTest& t) { t.scene.Destroy(t.panel); },
                     false,
                     kProbe,
                     {"Base", "Popup"}},
        RecordChange{"the screen shrinks",
                     [](HitRecordTest&) {},
                     [](HitRecordTest& t) {
                         t.ui.SetScreenSize({540, 960});
                     },
                     true,
                     kProbe,
                     {"Popup", ""}},
        RecordChange{"a layout group spaces its rows apart",
                     [](HitRecordTest& t) { (void)t.MakeList(); },
                     [](HitRecordTest& t) { t.list->spacing = 100.0f; },
                     true,
                     kRow2,
                     {"Row2", ""}}));

TEST_F(HitRecordTest, LayoutGroupsAreRearrangedAtTheFrameEndAfterASettingChange) {
    platform::ui::VerticalLayoutGroup& layout = MakeList();
    runtime.Step();
    EXPECT_EQ(NameAt(kRow2), "Row2");
    runtime.Step();
    layout.padding.top = 30.0f;
    runtime.Step();  // no hit test in between
    const auto* row2 =
        layout.transform().GetChild(1)->gameObject().GetComponent<platform::ui::RectTransform>();
    EXPECT_FLOAT_EQ(row2->anchoredPosition().y, -130.0f);
}

TEST_F(HitRecordTest, AWalkThatRearrangesNestedLayoutGroupsIsWalkedAgainByTheNextHitTest) {
    // An outer list holds an inner list that fits its rows, then a row of its own.
    auto& outer = Box("Outer", canvas.transform(), {0, 700}, {600, 0});
    outer.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    auto& inner = Box("Inner", outer.transform(), {0, 0}, {0, 100});
    inner.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>().fitHeight = true;
    platform::ui::AddImage(Box("A", inner.transform(), {0, 0}, {0, 100}), glm::vec4(1.0f));
    platform::ui::AddImage(Box("After", outer.transform(), {0, 0}, {0, 100}), glm::vec4(1.0f));
    runtime.Step();
    EXPECT_EQ(NameAt(kRow2), "After");

    // The inner list grows while the outer one is arranged: the first walk still places
    // the outer row by the old height, the next one below the grown list.
    platform::ui::AddImage(Box("B", inner.transform(), {0, 0}, {0, 100}), glm::vec4(1.0f));
    EXPECT_EQ(NameAt(kRow2), "After");
    EXPECT_EQ(NameAt(kRow2), "B");
}

}  // namespace
