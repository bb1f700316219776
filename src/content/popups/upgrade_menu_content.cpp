/*
 * Assembles each popup on the panel that PopupFrame returns, storing references to the texts,
 * buttons and roots in the popup's component. Upgrade cards are not built together with the popup:
 * the menus and the reminder receive a function that makes one row under a given parent, and a row
 * finds its place by counting the active rows already there. AddUpgradeMenuTemplates only hands
 * out the builders, so no popup exists until one of them is called.
 */
#include "content/popups/upgrade_menu_content.h"

#include "content/popups/popup_frame.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "popups/cards/popup_button_names.h"
#include "popups/menus/upgrade_popup_menu.h"
#include "popups/menus/upgrade_reminder_popup.h"
#include "popups/offers/claim_popup.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"

namespace Game::Content {

namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::ui::ElementLayout;

constexpr glm::vec2 kMenuPanel{920.0f, 1320.0f};
// With the gap this gives a row step of 250, used both to place a new card and as the menu's
// cardRowStep.
constexpr glm::vec2 kCardSize{860.0f, 230.0f};
constexpr float kCardGap = 20.0f;
// The card's two buttons stand one above the other at its right end: the money price on top,
// the rewarded view (or the free claim, or the timer) below.
constexpr glm::vec2 kCardButton{260.0f, 100.0f};
constexpr float kCardButtonCaption = 50.0f;

// Rows already standing under `parent` (cards being replaced are hidden first).
int ActiveRows(platform::Transform& parent) {
    int rows = 0;
    // Every active child counts as a row, whatever it is, so a parent of cards should hold nothing
    // else that is active.
    for (platform::Transform* child : parent.children()) rows += child->gameObject().activeSelf() ? 1 : 0;
    return rows;
}

UpgradeCard& BuildUpgradeCard(platform::Transform& parent) {
    // Counted before the new row is created, or the card would count itself. The first card gets y
    // = 0; with two active rows standing, the third gets -2 * (230 + 20) = -500.
    const float y = -static_cast<float>(ActiveRows(parent)) * (kCardSize.y + kCardGap);
    auto& row = W::Card(parent, "UpgradeCard", W::At(W::kTop, {0.0f, y}, kCardSize));
    auto& card = row.gameObject().AddComponent<UpgradeCard>();
    platform::Transform& t = row.transform();
    card.upgradeImage.Reset(&W::Circle(t, "UpgradeImage", {0.0f, 0.5f}, {100.0f, 0.0f}, 150.0f, Style::kGold));
    card.upgradeNameTextField.Reset(&W::Label(t, "UpgradeName", W::At({0.0f, 1.0f}, {195.0f, -20.0f}, {380.0f, 64.0f}),
                                              "", 50, Style::kInk, true, platform::ui::TextAlign::Left));
    card.upgradeLevelTextField.Reset(&W::Label(t, "UpgradeLevel", W::At({0.0f, 1.0f}, {195.0f, -88.0f}, {380.0f, 50.0f}),
                                               "LV 0", 40, Style::kMutedInk, true, platform::ui::TextAlign::Left));
    auto& slider = W::Element(t, "Slider", W::At({0.0f, 0.0f}, {195.0f, 34.0f}, {370.0f, 34.0f}));
    platform::ui::AddImage(slider, Style::kMutedGrey, 17.0f);
    auto& fill = W::Element(slider.transform(), "Fill", ElementLayout::Pinned({0.0f, 0.5f}, {0.0f, 0.0f}, {370.0f, 34.0f}));
    platform::ui::AddImage(fill, Style::kGreen, 17.0f);
    // The bar starts empty: progress is shown by the X scale, where 0 is nothing and 1 is the full
    // 370 units.
    fill.transform().SetLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
    card.sliderRootImage.Reset(&slider.gameObject());
    card.fillImage.Reset(&fill.gameObject());
    // The duration text takes the same strip at the card's lower left as the slider, so it starts
    // hidden and the two should not show together.
    auto& duration = W::Label(t, "Duration", W::At({0.0f, 0.0f}, {195.0f, 24.0f}, {370.0f, 54.0f}), "", 42,
                              Style::kMutedInk, true, platform::ui::TextAlign::Left);
    duration.gameObject().SetActive(false);
    card.durationTextField.Reset(&duration);
    // The two slots are 116 apart and the buttons 100 high, which leaves a gap of 16 between them.
    const ElementLayout topAt = W::At({1.0f, 0.5f}, {-24.0f, 58.0f}, kCardButton);
    const ElementLayout bottomAt = W::At({1.0f, 0.5f}, {-24.0f, -58.0f}, kCardButton);
    // Makes one card button in the given slot, wraps it as a popup button and brings its caption
    // down to the card's size. It captures local variables by reference, so it must not be kept
    // beyond this function.
    auto add = [&](const char* name, const ElementLayout& at, const char* caption, const glm::vec4& face,
                   const glm::vec4& lip) -> PopupButtonBase& {
        PopupButtonBase& button = AddPopupButton(W::LipButton(t, name, at, face, lip, caption));
        button.buttonText->SetFontSize(kCardButtonCaption);
        return button;
    };
    card.priceButton.Reset(&add(PopupButtonNames::kPrice, topAt, "0$", Style::kBlue, Style::kBlueLip));
    // The rewarded, unlock and direct buttons all stand in the lower slot and are all left active
    // here, so whoever fills the card has to show at most one of them.
    card.rewardedButton.Reset(
        &add(PopupButtonNames::kRewarded, bottomAt, "\u25B6 AD", Style::kGreen, Style::kGreenLip));
    // The counter is added after the button is wrapped, so the text lookup in AddPopupButton can
    // only meet the caption and buttonText never points at the counter.
    PopupButtonBase& unlock = add(PopupButtonNames::kUnlock, bottomAt, "\u25B6 AD", Style::kGreen, Style::kGreenLip);
    // The views counter sits left of the button, inside the card.
    unlock.counterTextField.Reset(&W::Label(unlock.transform(), "Counter", W::At({0.0f, 0.5f}, {-100.0f, 0.0f}, {90.0f, 50.0f}),
                                            "0/0", 36, Style::kInk));
    card.unlockRewardButton.Reset(&unlock);
    card.directButton.Reset(&add(PopupButtonNames::kDirect, bottomAt, "Claim", Style::kOrange, Style::kOrangeLip));
    // Halfway between the two slots, so whatever stands here covers part of both: the timer and
    // the MAX mark replace the buttons instead of joining them, and both start hidden.
    const ElementLayout buttonAt = W::At({1.0f, 0.5f}, {-24.0f, 0.0f}, kCardButton);
    auto& timer = W::LipButton(t, "TimerButton", buttonAt, Style::kMutedGrey, Style::kMutedInk, "");
    // The timer has its own component and is not wrapped by AddPopupButton; its caption stays
    // empty because the counter label stretched over it carries the text.
    auto& timerButton = timer.gameObject().AddComponent<DefaultTimerButton>();
    timerButton.button.Reset(&timer);
    timerButton.timerCounterTextField.Reset(&W::Label(timer.transform(), "TimerCounter", ElementLayout::Stretch(), "0:00",
                                                      kCardButtonCaption, Style::kWhite));
    timer.gameObject().SetActive(false);
    card.timerButton.Reset(&timerButton);
    auto& finished = W::Label(t, "MaxMark", buttonAt, "MAX", 60, Style::kWinGreen);
    finished.gameObject().SetActive(false);
    card.finishProgressImage.Reset(&finished.gameObject());
    return card;
}

// A page of cards under the tabs (or under the title without them).
UpgradeTabPage& BuildPage(platform::Transform& panel, const char* name, float top, std::vector<UpgradeType> types) {
    // The page runs from `top` down to 40 units above the panel's lower edge. With tabs that is
    // 1320 - 290 - 40 = 990, enough for four cards (4 * 230 + 3 * 20 = 980); without tabs it is
    // 1090.
    auto& page = W::Element(panel, name, W::At(W::kTop, {0.0f, top}, {kMenuPanel.x, kMenuPanel.y + top - 40.0f}));
    auto& component = page.gameObject().AddComponent<UpgradeTabPage>();
    component.upgradeTypes = std::move(types);
    // Cards spawn straight into the page element, which has no other children here, so ActiveRows
    // sees cards only.
    component.cardSpawnRoot.Reset(&page.gameObject());
    return component;
}

UpgradeTabButton& BuildTab(platform::Transform& panel, const char* name, const char* caption, float x,
                           UpgradeTabPage& page) {
    // At x = -215 and 215 with a width of 400, the two tabs leave 30 units between them.
    auto& button = W::LipButton(panel, name, W::At(W::kTop, {x, -180.0f}, {400.0f, 110.0f}), Style::kBlue,
                                Style::kBlueLip, caption);
    auto& tab = button.gameObject().AddComponent<UpgradeTabButton>();
    tab.button.Reset(&button);
    // The tab keeps a reference to its page, so the page has to be built first.
    tab.tabPage.Reset(&page);
    auto& mark = W::Element(button.transform(), "Selected", W::At(W::kBottom, {0.0f, -24.0f}, {300.0f, 12.0f}));
    platform::ui::AddImage(mark, Style::kGold, 6.0f);
    tab.selectedMark.Reset(&mark.gameObject());
    return tab;
}

// The type and the tab choice are template arguments, so each variant becomes a function that
// takes only the parent, the same shape as the other builders in the template list.
template <PopupType Type, bool Tabs>
PopupBase& BuildUpgradeMenu(platform::Transform& parent) {
    auto& menu = PopupFrame<UpgradePopupMenuBase>(parent, Type, kMenuPanel);
    platform::Transform& panel = menu.midGroundImage->transform();
    menu.titleTextField.Reset(&W::Label(panel, "Title", W::At(W::kTop, {0.0f, -60.0f}, {600.0f, 110.0f}),
                                        UpgradePopupMenuBase::kDefaultTitle, 72, Style::kInk));
    // The lambda captures nothing, so it stays valid after this builder returns and can make cards
    // at any later time.
    menu.upgradeCardPrefab = [](platform::Transform& root) -> UpgradeCard& { return BuildUpgradeCard(root); };
    menu.useTabs = Tabs;
    // Must stay equal to the step in BuildUpgradeCard, or rows placed by the menu and rows placed
    // by the builder would not line up.
    menu.cardRowStep = kCardSize.y + kCardGap;
    if (Tabs) {
        // The group only ties the tabs together through tabButtons; the buttons and pages
        // themselves are children of the panel.
        auto& group = W::Element(panel, "Tabs", ElementLayout::Stretch()).gameObject().AddComponent<TabGroupBase>();
        UpgradeTabPage& player = BuildPage(panel, "PlayerPage", -290.0f, {UpgradeType::Player});
        UpgradeTabPage& crew = BuildPage(panel, "CrewPage", -290.0f,
                                         {UpgradeType::Department, UpgradeType::Vehicle, UpgradeType::Water,
                                          UpgradeType::Volunteer});
        group.tabButtons.emplace_back(&BuildTab(panel, "PlayerTab", "PLAYER", -215.0f, player));
        group.tabButtons.emplace_back(&BuildTab(panel, "CrewTab", "CREW", 215.0f, crew));
        // Same order as tabButtons: player first, then crew.
        menu.tabPages = {platform::Ref<UpgradeTabPage>(&player), platform::Ref<UpgradeTabPage>(&crew)};
        menu.tabGroup.Reset(&group);
    } else {
        // The single page starts with no upgrade types of its own and stands 100 units higher, in
        // the room the tabs would take. The menu's tabGroup stays unset in this variant.
        menu.tabPages = {platform::Ref<UpgradeTabPage>(&BuildPage(panel, "Page", -190.0f, {}))};
    }
    menu.emptyLabel.Reset(&W::Label(panel, "NoUpgrades", W::Centred({0.0f, 0.0f}, {800.0f, 100.0f}),
                                    "No upgrades yet", Style::kBodyTextSize, Style::kMutedInk));
    return menu;
}

PopupBase& BuildReminder(platform::Transform& parent) {
    auto& reminder = PopupFrame<UpgradeReminderPopup>(parent, PopupType::ReminderMenu, {920.0f, 900.0f});
    platform::Transform& panel = reminder.midGroundImage->transform();
    reminder.titleTexts.emplace_back(
        &W::Label(panel, "Title", W::At(W::kTop, {0.0f, -60.0f}, {600.0f, 110.0f}), "DON'T FORGET", 72, Style::kInk));
    // The root is 660 high and ends 40 above the panel's lower edge. Two cards need 480 and fit;
    // three would need 730 and run out of it.
    auto& root = W::Element(panel, "CardRoot", W::At(W::kTop, {0.0f, -200.0f}, {kCardSize.x, 660.0f}));
    reminder.spawnRoot.Reset(&root.gameObject());
    reminder.upgradeCardPrefab = [](platform::Transform& at) -> UpgradeCard& { return BuildUpgradeCard(at); };
    return reminder;
}

PopupBase& BuildLesson(platform::Transform& parent) {
    // The texts are fixed, so no reference to them is kept; the frame's close button is the
    // popup's only button.
    auto& lesson = PopupFrame<PopupMenuBase>(parent, PopupType::LessonMenu, {920.0f, 900.0f});
    lesson.isPersistent = true;
    platform::Transform& panel = lesson.midGroundImage->transform();
    W::Label(panel, "Title", W::At(W::kTop, {0.0f, -60.0f}, {600.0f, 110.0f}), "HOW TO PLAY", 72, Style::kInk);
    W::Label(panel, "Lesson", W::At(W::kTop, {0.0f, -220.0f}, {800.0f, 520.0f}),
             "Drag to steer.\nEat smaller balls and collect\nnumbers to grow.\nDodge stronger balls\nand obstacles.\n"
             "Smash the walls at the end!",
             Style::kBodyTextSize, Style::kMutedInk, false);
    return lesson;
}

PopupBase& BuildClaim(platform::Transform& parent) {
    auto& claim = PopupFrame<PopupShowroomBase>(parent, PopupType::PopupClaim, {920.0f, 1000.0f});
    platform::Transform& panel = claim.midGroundImage->transform();
    W::Label(panel, "Title", W::At(W::kTop, {0.0f, -60.0f}, {600.0f, 110.0f}), "YOUR REWARD", 72, Style::kInk);
    auto& showroom = W::Element(panel, "Showroom", W::At(W::kTop, {0.0f, -200.0f}, {400.0f, 400.0f}));
    // The showroom is an empty element that only marks where the reward is spawned.
    claim.showroomSpawnParent.Reset(&showroom.gameObject());
    // Both claim buttons use this one place, so only one of them should be visible at a time.
    const ElementLayout claimAt = W::At(W::kBottom, {0.0f, 200.0f}, {640.0f, 170.0f});
    // These fields take the plain buttons, without the popup button component that the card's
    // buttons get.
    claim.normalClaimButton.Reset(
        &W::LipButton(panel, PopupButtonNames::kDirect, claimAt, Style::kOrange, Style::kOrangeLip, "Claim"));
    claim.rewardedClaimButton.Reset(
        &W::LipButton(panel, PopupButtonNames::kRewarded, claimAt, Style::kGreen, Style::kGreenLip, "\u25B6 Claim"));
    auto& skip = W::LipButton(panel, PopupButtonNames::kSkip, W::At(W::kBottom, {0.0f, 40.0f}, {360.0f, 120.0f}),
                              Style::kMutedGrey, Style::kMutedInk, "Skip");
    claim.skipButton.Reset(&skip);
    return claim;
}

}  // namespace

// Appends to the list and leaves earlier entries alone. The type in each entry has to match the
// one its builder gives to PopupFrame.
void AddUpgradeMenuTemplates(std::vector<PopupTemplateEntry>& templates) {
    templates.push_back({PopupType::PopupUpgrade, BuildUpgradeMenu<PopupType::PopupUpgrade, true>});
    templates.push_back({PopupType::PopupUpgradeSingle, BuildUpgradeMenu<PopupType::PopupUpgradeSingle, false>});
    templates.push_back({PopupType::ReminderMenu, BuildReminder});
    templates.push_back({PopupType::LessonMenu, BuildLesson});
    templates.push_back({PopupType::PopupClaim, BuildClaim});
}

}  // namespace Game::Content
