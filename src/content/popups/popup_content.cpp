/*
 * Builds the popup layer of a scene in code: a canvas with the popup manager, the one-time special
 * offer and the generic offer controller. Most of what is built here is not a popup yet, but a
 * template that the manager keeps by type and that creates the popup under a given parent when
 * called. Each template lays out the widgets and stores them in the fields of the popup or its
 * card, which work through those fields later. Texts such as "0/0", "0$" and "0:00" are only
 * starting values. BuildPopupLayer ties the parts together and returns the manager.
 */
#include "content/popups/popup_content.h"

#include "content/popups/popup_frame.h"
#include "content/popups/upgrade_menu_content.h"
#include "content/upgrades/start_upgrade_content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_factory.h"
#include "popups/cards/offer_card.h"
#include "popups/cards/popup_button_names.h"
#include "popups/framework/popup_manager.h"
#include "popups/generic/generic_offer_controller.h"
#include "popups/generic/one_time_special_offer.h"
#include "popups/offers/cooldown_popup.h"
#include "popups/offers/mini_offer_popup.h"
#include "popups/offers/offer_choice_popup.h"
#include "popups/offers/special_offer_popup.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"
#include "upgrades/start/start_upgrade_button.h"

namespace Game::Content {

namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::ui::ElementLayout;

// The panel of the centred popups: wide enough for two buttons side by side at 540 wide
// (half the reference width), centred on any window height.
constexpr glm::vec2 kPanelSize{920.0f, 1180.0f};

// Creates a full offer card with all four kinds of button, whichever the offer will use. The
// buttons get the same offset of 40, so they are alternatives for one place and not a row. Name
// and description start empty.
OfferCard& BuildOfferCard(platform::Transform& parent) {
    auto& root = W::Element(parent, "OfferCard", ElementLayout::Stretch());
    auto& card = root.gameObject().AddComponent<OfferCard>();
    platform::Transform& t = root.transform();
    auto& picture = W::Circle(t, "OfferImage", W::kTop, {0.0f, -150.0f}, 220.0f, Style::kGold);
    card.offerImage.Reset(&picture);
    card.offerNameTextField.Reset(&W::Label(t, "OfferName", W::At(W::kTop, {0.0f, -290.0f}, {860.0f, 90.0f}), "", 56,
                                            Style::kInk));
    auto& duration = W::Label(t, "OfferDuration", W::At(W::kTop, {0.0f, -385.0f}, {820.0f, 60.0f}), "", 46,
                              Style::kMutedInk);
    // Hidden from the start, so an offer without a time limit shows no empty line; whoever sets a
    // duration has to activate it.
    duration.gameObject().SetActive(false);
    card.offerDurationTextField.Reset(&duration);
    card.descriptionTextField.Reset(&W::Label(t, "Description", W::At(W::kTop, {0.0f, -450.0f}, {820.0f, 120.0f}), "",
                                              Style::kBodyTextSize, Style::kMutedInk));
    card.rewardedButton.Reset(
        &CardButton(t, PopupButtonNames::kRewarded, "\u25B6 AD", 40.0f, Style::kGreen, Style::kGreenLip));
    PopupButtonBase& unlock = CardButton(t, PopupButtonNames::kUnlock, "\u25B6 AD", 40.0f, Style::kGreen, Style::kGreenLip);
    // A child of the unlock button, so it moves and hides together with it.
    unlock.counterTextField.Reset(
        &W::Label(unlock.transform(), "Counter", W::At(W::kTop, {0.0f, 60.0f}, {300.0f, 60.0f}), "0/0", 46, Style::kInk));
    card.unlockRewardButton.Reset(&unlock);
    card.priceButton.Reset(&CardButton(t, PopupButtonNames::kPrice, "0$", 40.0f, Style::kBlue, Style::kBlueLip));
    card.directButton.Reset(&CardButton(t, PopupButtonNames::kDirect, "Claim", 40.0f, Style::kOrange, Style::kOrangeLip));
    return card;
}

// Returns a builder instead of a popup. The type is captured by value because the builder is kept
// and called later, which lets one layout serve all four large offer types.
PopupTemplate CentredOfferTemplate(PopupType type) {
    return [type](platform::Transform& parent) -> PopupBase& {
        auto& popup = PopupFrame<SpecialOfferPopup>(parent, type, kPanelSize);
        platform::Transform& panel = popup.midGroundImage->transform();
        auto& title = W::Label(panel, "Title", W::At(W::kTop, {0.0f, -60.0f}, {600.0f, 110.0f}), "SPECIAL OFFER",
                               72, Style::kInk);
        popup.titleTextField.Reset(&title);
        // The height is 1180 - 230 = 950: the 190 taken up by the title above and 40 left free
        // below.
        auto& body = W::Element(panel, "CardRoot", W::At(W::kTop, {0.0f, -190.0f}, {kPanelSize.x, kPanelSize.y - 230.0f}));
        popup.spawnRoot.Reset(&body.gameObject());
        // The popup receives a function and not a finished card, so it can create the card under
        // spawnRoot when it needs one.
        popup.offerCardPrefab = [](platform::Transform& root) -> OfferCard& { return BuildOfferCard(root); };
        if (type == PopupType::OfferCentered3) popup.openingType = OpeningType::SyncedPositionAndScale;
        return popup;
    };
}

// Builds its own root, panel and close button instead of using PopupFrame, because this popup is a
// small card at the side and not a centred panel over the screen.
PopupBase& BuildMiniOffer(platform::Transform& parent) {
    // A card on the left, under the settings buttons and clear of the money counter and the
    // start panel; no dim: the level's first touch still starts the run.
    auto& root = W::Element(parent, std::string(PopupTypeName(PopupType::MiniOffer)),
                            W::At({0.0f, 1.0f}, {30.0f, -340.0f}, {400.0f, 420.0f}));
    auto& popup = root.gameObject().AddComponent<MiniOfferPopup>();
    popup.popupType = PopupType::MiniOffer;
    auto& fit = root.gameObject().AddComponent<PopupFit>();
    fit.size = {400.0f, 420.0f};
    // Repeats the root's offset of 30 from the left and 340 from the top, plus the margin, just as
    // the size above repeats its 400 by 420. Change the layout and these values together, or the
    // fit is worked out for a different rectangle.
    fit.reserved = glm::vec2(30.0f, 340.0f) + kPanelMargin;
    popup.openingDuration = 0.3f;
    auto& panel = W::Card(root.transform(), "Panel", ElementLayout::Stretch());
    popup.midGroundImage.Reset(&panel.gameObject());
    platform::Transform& t = panel.transform();
    // The positive offset from the top right corner lets the button stick out 10 units beyond the
    // card on both sides.
    auto& close = W::IconButton(t, PopupButtonNames::kClose, W::At({1.0f, 1.0f}, {10.0f, 10.0f}, {90.0f, 90.0f}));
    W::Label(close.transform(), "X", ElementLayout::Stretch(), "X", 52, Style::kInk);
    popup.closeButton.Reset(&close);
    // The card component sits on the panel itself, so it exists as soon as the popup does; the
    // large offers create theirs through offerCardPrefab.
    auto& card = panel.gameObject().AddComponent<MiniOfferCard>();
    card.offerImage.Reset(&W::Circle(t, "OfferImage", W::kTop, {0.0f, -85.0f}, 110.0f, Style::kGold));
    card.offerNameTextField.Reset(
        &W::Label(t, "OfferName", W::At(W::kTop, {0.0f, -150.0f}, {380.0f, 80.0f}), "", 48, Style::kInk));
    auto& duration = W::Label(t, "OfferDuration", W::At(W::kTop, {0.0f, -225.0f}, {380.0f, 44.0f}), "", 36,
                              Style::kMutedInk);
    duration.gameObject().SetActive(false);
    card.offerDurationTextField.Reset(&duration);
    // All four buttons below share this rectangle and lie on top of each other, so only the one
    // that fits the offer should be active at a time.
    const ElementLayout buttonLayout = W::At(W::kBottom, {0.0f, 24.0f}, {360.0f, 130.0f});
    auto& rewarded = W::LipButton(t, PopupButtonNames::kRewarded, buttonLayout, Style::kGreen, Style::kGreenLip, "\u25B6 AD");
    card.rewardedButton.Reset(&AddPopupButton(rewarded));
    auto& unlock = W::LipButton(t, PopupButtonNames::kUnlock, buttonLayout, Style::kGreen, Style::kGreenLip, "\u25B6 AD");
    card.unlockRewardButton.Reset(&AddPopupButton(unlock));
    card.unlockRewardButton->counterTextField.Reset(&W::Label(
        unlock.transform(), "Counter", W::At(W::kTop, {0.0f, 50.0f}, {200.0f, 44.0f}), "0/0", 36, Style::kInk));
    auto& price = W::LipButton(t, PopupButtonNames::kPrice, buttonLayout, Style::kBlue, Style::kBlueLip, "0$");
    card.priceButton.Reset(&AddPopupButton(price));
    auto& direct = W::LipButton(t, PopupButtonNames::kDirect, buttonLayout, Style::kOrange, Style::kOrangeLip, "Claim");
    card.directButton.Reset(&AddPopupButton(direct));
    popup.card.Reset(&card);
    return popup;
}

PopupBase& BuildOfferChoice(platform::Transform& parent) {
    auto& popup = PopupFrame<OfferChoicePopup>(parent, PopupType::OfferChoice, {920.0f, 900.0f});
    popup.isPersistent = true;
    platform::Transform& panel = popup.midGroundImage->transform();
    W::Label(panel, "Title", W::At(W::kTop, {0.0f, -60.0f}, {600.0f, 110.0f}), "UPGRADES", 72, Style::kInk);
    // Centred at -215 and 215 with a width of 400, the two buttons leave a gap of 30 between them
    // and 45 to each edge of the 920 wide panel.
    popup.buttonList.emplace_back(&BuildUpgradeButton(panel, StartTypes::Shield, "UpgradeShield", "SHIELD",
                                                      W::At(W::kBottom, {-215.0f, 120.0f}, {400.0f, 215.0f}),
                                                      Style::kOrange, Style::kOrangeLip));
    popup.buttonList.emplace_back(&BuildUpgradeButton(panel, StartTypes::Power, "UpgradePower", "POWER",
                                                      W::At(W::kBottom, {215.0f, 120.0f}, {400.0f, 215.0f}),
                                                      Style::kCoral, Style::kCoral));
    W::Label(panel, "Hint", W::At(W::kTop, {0.0f, -200.0f}, {800.0f, 200.0f}),
             "Shields keep your level\nthrough the walls.\nPower smashes walls for free.", Style::kBodyTextSize,
             Style::kMutedInk, false);
    return popup;
}

PopupBase& BuildCooldown(platform::Transform& parent) {
    auto& popup = PopupFrame<CooldownPopupBase>(parent, PopupType::CooldownPopup, {820.0f, 640.0f});
    platform::Transform& panel = popup.midGroundImage->transform();
    popup.cooldownImage.Reset(&W::Circle(panel, "CooldownImage", W::kTop, {0.0f, -140.0f}, 200.0f, Style::kBlue));
    popup.cooldownName.Reset(
        &W::Label(panel, "CooldownName", W::At(W::kTop, {0.0f, -260.0f}, {740.0f, 90.0f}), "", 64, Style::kInk));
    // Name and counter are stored in the popup's fields because their real texts are only known
    // once a cooldown is being shown.
    popup.counterTextField.Reset(&W::Label(panel, "Counter", W::At(W::kTop, {0.0f, -370.0f}, {740.0f, 140.0f}), "0:00",
                                           Style::kBigNumberSize, Style::kInk));
    return popup;
}

// One row per generic offer type, filled by position. The blanks and the line break at the ends of
// the last texts are deliberate: some lead up to a value, as "level " does, and others follow one,
// as " start levels" does. Trimming them would run words and numbers together.
std::vector<GenericOfferBundle> AuthoredBundles() {
    return {
        {GenericOfferTypes::StartWithScore, "HEAD START", "", "Start the next run at level "},
        {GenericOfferTypes::StartUpgradeLevel, "LEVEL BOOST", "", " start levels"},
        {GenericOfferTypes::StartUpgradeIncome, "INCOME BOOST", "", " income levels"},
        {GenericOfferTypes::EndUpgradeShield, "SHIELD BOOST", "", " shield levels"},
        {GenericOfferTypes::EndUpgradePower, "POWER BOOST", "", " power levels"},
        {GenericOfferTypes::BonusFinished, "DOUBLE IT", "", "Multiply this level's money:\n"},
        {GenericOfferTypes::GameModes, "NEW GAME MODE", "", ""},
    };
}

}  // namespace

PopupManager& BuildPopupLayer(platform::Scene& scene) {
    // The scope lasts until the function returns, so it covers both the creation of the objects
    // and the wiring between them.
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "PopupCanvas", nullptr, kPopupCanvasSortingOrder);
    auto& offer = scene.CreateGameObject("OneTimeSpecialOffer").AddComponent<OneTimeSpecialOffer>();
    offer.value = 10;
    offer.offerName = "EXTRA LEVELS";
    auto& manager = canvas.gameObject().AddComponent<PopupManager>();
    manager.oneTimeSpecialOffer.Reset(&offer);
    for (PopupType type : {PopupType::Offer, PopupType::OfferCentered, PopupType::OfferCentered2, PopupType::OfferCentered3}) {
        manager.popupBaseList.push_back({type, CentredOfferTemplate(type)});
    }
    manager.popupBaseList.push_back({PopupType::MiniOffer, BuildMiniOffer});
    manager.popupBaseList.push_back({PopupType::OfferChoice, BuildOfferChoice});
    manager.popupBaseList.push_back({PopupType::CooldownPopup, BuildCooldown});
    // Appends its own templates to the same list, so the upgrade menus are opened through this
    // manager like the other popups.
    AddUpgradeMenuTemplates(manager.popupBaseList);
    auto& controller = scene.CreateGameObject("GenericOfferController").AddComponent<GenericOfferController>();
    controller.offerBundleList = AuthoredBundles();
    // The controller needs the manager to show its offers, which is why it is created after it and
    // linked here.
    controller.popupManager.Reset(&manager);
    return manager;
}

}  // namespace Game::Content
