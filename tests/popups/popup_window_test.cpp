// Every popup the game can open, drawn in a window of each shape players use (the portrait
// reference, a small phone, a large one and a landscape desktop window): the panel stays whole
// on screen, its texts and buttons stay inside it, its buttons do not overlap one another and
// no text is drawn smaller than a phone can show legibly or wider than its place. The frame of
// a popup that fails (every popup's, with BF_POPUP_SHOTS set) is saved beside the test's
// temporary files for a look. Skipped without a GL context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "popups/cards/popup_button_names.h"
#include "popups/cards/popup_offer.h"
#include "popups/framework/popup_manager.h"
#include "popups/generic/generic_offer.h"
#include "popups/generic/generic_offer_controller.h"
#include "popups/generic/one_time_special_offer.h"
#include "popups/menus/upgrade_popup_menu.h"
#include "popups/menus/upgrade_reminder_popup.h"
#include "popups/offers/claim_popup.h"
#include "popups/offers/cooldown_popup.h"
#include "popups/offers/mini_offer_popup.h"
#include "popups/offers/offer_choice_popup.h"
#include "popups/offers/special_offer_popup.h"
#include "shell/game/game_window_test_fixture.h"
#include "upgrades/framework/upgrade_manager.h"
#include "upgrades/timing/chronometer.h"

namespace {

// The smallest text, in screen pixels, a phone shows legibly.
constexpr float kMinTextPixels = 11.0f;

// A cooldown target with fixed answers for the cooldown popup. The popup is handed its address, so
// the test keeps the object on its stack until every popup has been opened and closed. Its 30
// seconds match the chronometer given to the same popup.
struct Target : Game::ICooldownTarget {
    std::string GetName() const override { return "Magnet"; }
    std::string GetSprite() const override { return ""; }
    int32_t GetDuration() const override { return 30; }
};

// The least width, in reference units, of `text` at `fontSize`: the bold face's narrowest
// characters average more than half an em, so its longest line is at least that wide.
float LeastWidth(const std::string& text, float fontSize) {
    // The longest line decides, since a line break starts the count again. For "AB\nCDE" the count
    // reaches 2, drops to 0 and ends at 3, so at font size 20 the result is 3 * 20 * 0.55 = 33
    // units. An empty text gives 0.
    size_t longest = 0, line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            line = 0;
            continue;
        }
        // In UTF-8 the second and later bytes of a character have the top bits 10, which this mask
        // turns into 0x80. Such bytes skip the increment, so a two-byte letter adds one to the
        // line, not two.
        if ((c & 0xC0) != 0x80) longest = std::max(longest, ++line);  // count characters, not bytes
    }
    return static_cast<float>(longest) * fontSize * 0.55f;
}

// Serves failure messages, picture names and the names of the test instances. GoogleTest takes
// letters, digits and underscores in an instance name, hence "540x960" with a plain x.
std::string SizeName(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// Runs its test once per window size. GetParam is static and set before the fixture is built, so
// it can already feed the constructor of the base that makes the window.
class PopupWindowTest : public testing_support::GameSceneWindowTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    PopupWindowTest() : GameSceneWindowTest(GetParam()) {}

    // Compares two rectangles in screen pixels and forgives 1.5 pixels on each side, so layout
    // rounding is no failure: with the outer edge at 0, an inner edge at -1.5 passes and one at -2
    // does not.
    static bool Inside(const platform::ui::ScreenRect& inner, const platform::ui::ScreenRect& outer) {
        constexpr float kSlack = 1.5f;
        return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
               inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
    }

    // What the player sees of `popup` now: whole, legible, nothing on top of anything else.
    void ExpectLegible(Game::PopupBase& popup, const std::string& name) {
        SCOPED_TRACE(name + " at " + SizeName(GetParam()));
        platform::GameObject* panelObject = popup.midGroundImage.get();
        // A failed ASSERT in this helper leaves the helper, not the test, so the caller goes on to
        // save the picture, close the popup and open the next one.
        ASSERT_NE(panelObject, nullptr);
        auto* panel = panelObject->GetComponent<platform::ui::RectTransform>();
        ASSERT_NE(panel, nullptr);
        const platform::ui::ScreenRect screen{{0.0f, 0.0f}, glm::vec2(window->size())};
        const platform::ui::ScreenRect area = panel->screenRect();
        EXPECT_TRUE(Inside(area, screen)) << "panel " << area.min.x << "," << area.min.y << " - " << area.max.x
                                          << "," << area.max.y;
        // The close button may sit on the panel's corner like a badge, inside the screen.
        auto bounds = [&](const platform::GameObject& object) {
            // Climbs from the object through its parents, so the label and picture inside the
            // close button get the same allowance as the button itself. An object with no close
            // button above it is held to the panel.
            for (const platform::Transform* at = &object.transform(); at; at = at->parent()) {
                if (at->gameObject().name() == Game::PopupButtonNames::kClose) return screen;
            }
            return area;
        };
        for (platform::ui::Text* text : panelObject->GetComponentsInChildren<platform::ui::Text>()) {
            // A disabled or empty text is not seen by the player, so neither its place nor its
            // size is judged.
            if (!text->isActiveAndEnabled() || text->text().empty()) continue;
            auto* rect = text->GetComponent<platform::ui::RectTransform>();
            const platform::ui::LayoutFrame frame = rect->ScreenFrame();
            EXPECT_TRUE(Inside(frame.rect, bounds(text->gameObject()))) << "text \"" << text->text() << "\" leaves the panel";
            // Font size is in layout units and the limit in screen pixels, so the scale of the
            // text's own frame converts it. At 0.5 pixels per unit a font of 22 gives exactly 11
            // and passes, while 20 gives 10 and fails.
            EXPECT_GE(text->fontSize() * frame.pixelsPerUnit.y, kMinTextPixels) << "text \"" << text->text() << "\"";
            // Both sides are in pixels, with one pixel allowed for rounding. Eleven characters at
            // size 20 need at least 121 units; at 0.5 pixels per unit that is 60.5 pixels, so the
            // place must be at least 59.5 wide.
            EXPECT_LE(LeastWidth(text->text(), text->fontSize()) * frame.pixelsPerUnit.x, frame.rect.size().x + 1.0f)
                << "text \"" << text->text() << "\" is wider than its place";
        }
        for (platform::ui::Image* image : panelObject->GetComponentsInChildren<platform::ui::Image>()) {
            // The panel's own image is left out: it has been held against the screen above, and
            // comparing it with its own area would prove nothing.
            if (!image->isActiveAndEnabled() || &image->gameObject() == panelObject) continue;
            const platform::ui::ScreenRect rect = image->GetComponent<platform::ui::RectTransform>()->screenRect();
            EXPECT_TRUE(Inside(rect, bounds(image->gameObject()))) << image->gameObject().name() << " sticks out of the panel";
        }
        // Texts drawn over one another (a price under an "AD" tag) cannot be read.
        std::vector<platform::ui::Text*> texts;
        for (platform::ui::Text* text : panelObject->GetComponentsInChildren<platform::ui::Text>()) {
            if (text->isActiveAndEnabled() && !text->text().empty()) texts.push_back(text);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            const platform::ui::ScreenRect a = texts[i]->GetComponent<platform::ui::RectTransform>()->screenRect();
            // Starting after i compares every pair once and never a text with itself.
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const platform::ui::ScreenRect b = texts[j]->GetComponent<platform::ui::RectTransform>()->screenRect();
                const glm::vec2 overlap = a.Intersect(b).size();
                const float smaller = std::min(a.size().x * a.size().y, b.size().x * b.size().y);
                // The limit is a tenth of the smaller rectangle, so a small tag lying on a large
                // label fails even though it hides little of the label. For a tag of 40 by 20
                // pixels the shared area must stay under 80.
                EXPECT_LT(overlap.x * overlap.y, 0.1f * smaller)
                    << "\"" << texts[i]->text() << "\" is drawn over \"" << texts[j]->text() << "\"";
            }
        }
        std::vector<platform::ui::Button*> buttons;
        for (platform::ui::Button* button : panelObject->GetComponentsInChildren<platform::ui::Button>()) {
            if (button->isActiveAndEnabled()) buttons.push_back(button);
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            const platform::ui::ScreenRect a = buttons[i]->GetComponent<platform::ui::RectTransform>()->screenRect();
            EXPECT_TRUE(Inside(a, bounds(buttons[i]->gameObject()))) << buttons[i]->gameObject().name() << " leaves the panel";
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const platform::ui::ScreenRect b = buttons[j]->GetComponent<platform::ui::RectTransform>()->screenRect();
                const glm::vec2 overlap = a.Intersect(b).size();
                // Here the limit is an absolute area: a corner of less than 2 by 2 pixels may be
                // shared, but a strip one pixel high along a 100 pixel button is already too much.
                EXPECT_LT(overlap.x * overlap.y, 4.0f)
                    << buttons[i]->gameObject().name() << " overlaps " << buttons[j]->gameObject().name();
            }
        }
    }
};

TEST_P(PopupWindowTest, EveryPopupIsWholeAndLegible) {
    Game::GameManager& gm = StartInWindow();
    runtime->StepFrames(5);
    Game::PopupManager* popups = Game::PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    // Closes whatever the scene opened while it started, so the popups measured below are not
    // mixed with another one.
    popups->CloseAllPopups();
    Game::UpgradeSettings settings;
    settings.upgradeKeyName = settings.upgradeText = "Magnet";
    settings.startCost = 120.0f;
    // A copy of the first upgrade with its own key and type, so the menus have cards of two kinds
    // to lay out. The start cost of 120 carries over.
    Game::UpgradeSettings crew = settings;
    crew.upgradeKeyName = crew.upgradeText = "Crew";
    crew.upgradeType = Game::UpgradeType::Department;
    // The list has to be replaced before CloneData runs, because the clone looked up by key just
    // after is made from it. Two of the openers below use that clone.
    gm.UpgradeManager->allUpgradesList = {std::make_shared<Game::UpgradeBase>(settings),
                                          std::make_shared<Game::UpgradeBase>(crew)};
    gm.UpgradeManager->CloneData();
    Game::UpgradeBase* magnet = gm.UpgradeManager->GetUpgradeClone("Magnet");
    Target target;
    Game::GenericOfferController* offers = runtime->scene().FindFirst<Game::GenericOfferController>();
    ASSERT_NE(offers, nullptr);
    // Makes a new offer on every call, so the popups that take one do not share it. Its claim
    // action does nothing.
    auto offer = [] {
        return std::make_shared<Game::GenericOffer>("LEVEL BOOST", "", [] {}, false);
    };
    // Nothing opens while this list is built; the loop below runs one entry at a time. The
    // spelled-out return type lets popups of different classes share one function type. The
    // lambdas hold references to locals, so they must not outlive this test.
    const std::vector<std::pair<const char*, std::function<Game::PopupBase*()>>> openers = {
        {"centred offer", [&]() -> Game::PopupBase* { return popups->OpenOfferPopupCentered2(offer()); }},
        {"special offer", [&]() -> Game::PopupBase* { return popups->OpenSpecialOfferPopup(offer()); }},
        {"mini offer", [&]() -> Game::PopupBase* { return popups->OpenMiniOfferPopup(offer()); }},
        {"end-upgrade choice", [&]() -> Game::PopupBase* { return popups->OpenOfferChoice(true); }},
        {"cooldown",
         [&]() -> Game::PopupBase* {
             return popups->OpenCooldownPopup(&target, std::make_shared<Game::Chronometer>(*popups, 30.0f));
         }},
        {"upgrade tabs", [&]() -> Game::PopupBase* { return popups->OpenUpgradePopupTabs(); }},
        {"upgrade single", [&]() -> Game::PopupBase* { return popups->OpenUpgradePopupSingle(); }},
        {"reminder", [&]() -> Game::PopupBase* { return popups->OpenUpgradeReminder({magnet}); }},
        {"lesson", [&]() -> Game::PopupBase* { return popups->OpenLessonPopup(); }},
        {"claim", [&]() -> Game::PopupBase* { return popups->OpenClaimPopup(); }},
        {"upgrade offer", [&]() -> Game::PopupBase* { return popups->OpenUpgradeOffer(magnet); }},
        // The generic offers with their own texts (the count gate passed on purpose).
        {"bonus finished", [&]() -> Game::PopupBase* { return offers->OfferBonusFinishedPopup(123456, 3); }},
        {"start with score",
         [&]() -> Game::PopupBase* {
             offers->SetShownOfferCount(99);
             return offers->OfferStartWithScore(100);
         }},
        {"level boost", [&]() -> Game::PopupBase* { return offers->OfferStartUpgradeLevelValue(5); }},
        {"income boost",
         [&]() -> Game::PopupBase* {
             offers->SetShownOfferCount(99);
             return offers->OfferStartUpgradeIncomeValue(5);
         }},
        {"game modes", [&]() -> Game::PopupBase* { return offers->OfferGameModesPopup(); }},
    };
    for (const auto& [name, open] : openers) {
        Game::PopupBase* popup = open();
        // Unlike the checks in the helper, this one ends the test for the current window, and the
        // remaining popups are not opened.
        ASSERT_NE(popup, nullptr) << name;
        // Five steps of 0.1 s make 0.5 s, so the panel is measured at rest and not while it is
        // still opening.
        runtime->StepFrames(5, 0.1);  // past the opening (0.35 s)
        ExpectLegible(*popup, name);
        // Taken before the popup is closed, while it is still on screen. The file name joins the
        // opener and the window, as in "popup_cooldown_360x640".
        if (::testing::Test::HasFailure() || std::getenv("BF_POPUP_SHOTS")) Shot(std::string("popup_") + name + "_" + SizeName(GetParam()));
        popups->CloseAllPopups();
        runtime->StepFrames(1);
    }
}

// The first three sizes are all 9:16 and differ in pixel count, which puts the legibility limit to
// the test; the last turns the window on its side.
INSTANTIATE_TEST_SUITE_P(WindowShapes, PopupWindowTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 640), glm::ivec2(1080, 1920),
                                           glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) { return SizeName(info.param); });

}  // namespace
