// The hit test answer kept for the rest of one input run, and the draw list built only for
// those who ask for it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/vertical_layout_group.h"

namespace {

using testing_support::NameAt;
using testing_support::UiTest;

// Screen 1080 x 1920, so reference units are pixels: a base panel fills the middle and a
// popup lies over its centre.
class HitMemoTest : public UiTest {
public:  // the change table below works on the fixture
    using UiTest::Box;
    using UiTest::MakeCanvas;
    using UiTest::scene;

    void SetUp() override {
        ui.SetScreenSize({1080, 1920});
        platform::ui::AddImage(base, glm::vec4(1.0f));
        platform::ui::AddImage(popup, glm::vec4(1.0f));
    }

    // Puts a finger down at the centre and, in its down report, hit tests, runs `change`,
    // and hit tests again; answers the two names.
    std::vector<std::string> AnswersAround(const std::function<void()>& change) {
        std::vector<std::string> names;
        auto probe = input.OnFingerDown.SubscribeScoped([&](const platform::Finger&) {
            names.push_back(NameAt(ui, centre));
            EXPECT_TRUE(input.IsOverUi(centre));
            change();
            names.push_back(NameAt(ui, centre));
        });
        input.QueueDown(1, centre);
        runtime.Step();
        input.QueueUp(1, centre);
        runtime.Step();
        return names;
    }

    const glm::vec2 centre{540, 960};
    platform::ui::Canvas& canvas = MakeCanvas();
    platform::ui::RectTransform& base = Box("Base", canvas.transform(), {0, 0}, {800, 800});
    platform::ui::RectTransform& popup = Box("Popup", canvas.transform(), {0, 0}, {200, 200});
};

struct HandlerChange {
    const char* what;
    std::function<void(HitMemoTest&)> prepare;
    std::function<void(HitMemoTest&)> change;
    std::vector<std::string> expected;  // the answers before and after the change
};

class HitMemoChangeTest : public HitMemoTest, public testing::WithParamInterface<HandlerChange> {};

TEST_P(HitMemoChangeTest, AChangeMadeByAnInputHandlerIsSeenByTheNextHitTestOfTheSameRun) {
    const HandlerChange& c = GetParam();
    c.prepare(*this);
    EXPECT_EQ(AnswersAround([&] { c.change(*this); }), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    UiChanges, HitMemoChangeTest,
    testing::Values(
        HandlerChange{"a panel opens",
                      [](HitMemoTest& t) { t.popup.gameObject().SetActive(false); },
                      [](HitMemoTest& t) { t.popup.gameObject().SetActive(true); },
                      {"Base", "Popup"}},
        HandlerChange{"a panel closes",
                      [](HitMemoTest&) {},
                      [](HitMemoTest& t) { t.popup.gameObject().SetActive(false); },
                      {"Popup", "Base"}},
        HandlerChange{"a panel is destroyed",
                      [](HitMemoTest&) {},
                      [](HitMemoTest& t) { t.scene.Destroy(t.popup.gameObject()); },
                      {"Popup", "Base"}},
        HandlerChange{"a panel moves away",
                      [](HitMemoTest&) {},
                      [](HitMemoTest& t) {
                          t.popup.SetAnchoredPosition({300, 0});
                      },
                      {"Popup", "Base"}},
        HandlerChange{
            "a graphic stops being a target",
            [](HitMemoTest&) {},
            [](HitMemoTest& t) { t.popup.GetComponent<platform::ui::Image>()->SetRaycastTarget(false); },
            {"Popup", "Base"}},
        HandlerChange{"a group stops blocking",
                      [](HitMemoTest& t) { t.popup.gameObject().AddComponent<platform::ui::CanvasGroup>(); },
                      [](HitMemoTest& t) {
                          t.popup.GetComponent<platform::ui::CanvasGroup>()->SetBlocksRaycasts(false);
                      },
                      {"Popup", "Base"}},
        HandlerChange{"another canvas comes to the front",
                      [](HitMemoTest& t) {
                          auto& other = t.MakeCanvas(-1, "Other");
                          platform::ui::AddImage(t.Box("Cover", other.transform(), {0, 0}, {100, 100}),
                                                 glm::vec4(1.0f));
                      },
                      [](HitMemoTest& t) { t.canvas.SetSortingOrder(-2); },
                      {"Popup", "Cover"}}));

TEST_F(HitMemoTest, AnswersAreOnlyKeptWithinOneInputRun) {
    // A scale change is no UI revision: outside an input run it is seen at once...
    const glm::vec2 point = centre + glm::vec2(50, 0);  // inside the popup only at full scale
    EXPECT_EQ(NameAt(ui, point), "Popup");
    popup.transform().SetLocalScale(glm::vec3(0.25f));
    EXPECT_EQ(NameAt(ui, point), "Base");
    popup.transform().SetLocalScale(glm::vec3(1.0f));

    // ...and one made between two runs (here between two frames) by the next run.
    std::vector<std::string> names;
    auto probe = input.OnFingerMove.SubscribeScoped(
        [&](const platform::Finger&) { names.push_back(NameAt(ui, point)); });
    input.QueueDown(1, point);
    runtime.StepFrames(2);
    popup.transform().SetLocalScale(glm::vec3(0.25f));
    runtime.Step();
    EXPECT_EQ(names, (std::vector<std::string>{"Popup", "Base"}));
}

TEST_F(UiTest, DrawListIsBuiltOnlyOnceAskedForWhileLayoutGroupsAreArrangedEveryFrame) {
    ui.SetScreenSize({1080, 1920});
    auto& canvas = MakeCanvas();
    auto& list = Box("List", canvas.transform(), {0, 0}, {600, 0});
    auto& layout = list.gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.fitHeight = true;
    platform::ui::AddImage(Box("Row", list.transform(), {0, 0}, {0, 100}), glm::vec4(1.0f));
    runtime.Step();
    EXPECT_FALSE(ui.buildsDrawList());
    EXPECT_FLOAT_EQ(list.sizeDelta().y, 100.0f) << "arranged at the end of a frame nobody draws";

    platform::ui::AddImage(Box("Second", list.transform(), {0, 0}, {0, 50}), glm::vec4(1.0f));
    EXPECT_EQ(ui.drawList().commands.size(), 2u) << "the first call builds the list at once";
    EXPECT_TRUE(ui.buildsDrawList());
    EXPECT_FLOAT_EQ(list.sizeDelta().y, 150.0f);
    const platform::ui::DrawList* kept = &ui.drawList();
    platform::ui::AddImage(Box("Third", list.transform(), {0, 0}, {0, 50}), glm::vec4(1.0f));
    runtime.Step();
    EXPECT_EQ(kept->commands.size(), 3u) << "from then on every frame rebuilds it";
}

}  // namespace
