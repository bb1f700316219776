/*
 * Builds the four upgrade buttons, gives each its value and price curves, and hangs them in two
 * groups under one canvas. BuildUpgradeButton makes a button of a given type and wires its labels
 * into the StartUpgradeButton component; BuildStartUpgradePanel uses it for two start and two end
 * buttons and lists them in the manager. Both groups are left inactive, so they stay hidden until
 * other code activates them.
 */
#include "content/upgrades/start_upgrade_content.h"

#include "platform/scene/scene.h"
#include "platform/ui/ui_factory.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"
#include "upgrades/start/start_upgrade_button.h"
#include "upgrades/start/start_upgrade_manager.h"

namespace Game::Content {

namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::ui::ElementLayout;

// Keys are (time, value) pairs added in the order given; the callers here list them by rising
// time.
platform::FloatCurve Line(std::initializer_list<std::pair<float, float>> keys) {
    platform::FloatCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

// Between the banner along the bottom edge (150 units) and the tutorial hint above it.
constexpr float kPanelBottom = 162.0f;

// Places a row by its distance below the button's top edge: Band(14, 50) gets the offset -14,
// while a negative top such as Band(-64, 60) gets +64 and lies above the button.
ElementLayout Band(float top, float height) {
    return ElementLayout::Pinned({0.5f, 1.0f}, {0.0f, -top}, {380.0f, height});
}

}  // namespace

StartUpgradeButton& BuildUpgradeButton(platform::Transform& parent, StartTypes type, const char* name,
                                       const char* title, const platform::ui::ElementLayout& layout,
                                       const glm::vec4& face, const glm::vec4& lip) {
    auto& button = W::LipButton(parent, name, layout, face, lip, "");
    platform::Transform& root = button.transform();
    auto& upgrade = button.gameObject().AddComponent<StartUpgradeButton>();
    upgrade.startTypes = type;
    upgrade.targetButton.Reset(&button);
    W::Label(root, "Name", Band(14, 50), title, 44, Style::kWhite);
    upgrade.upgradeLevelTextField.Reset(&W::Label(root, "LevelText", Band(62, 60), "等级1", 52, Style::kWhite));
    // The price and the advertisement tag share one place inside a holder that gives way to the
    // gift tag while the gift is offered, so at most one of the three shows.
    auto& tags = W::Element(root, "ModeTags", Band(120, 76));
    // The price and the advertisement tag stretch over the same holder and go into opposite lists,
    // so a switch to advertisement mode can close one and open the other.
    auto& price = W::Label(tags.transform(), "PriceText", ElementLayout::Stretch(), "0$", 64, Style::kWhite);
    upgrade.upgradePriceTextField.Reset(&price);
    upgrade.closeOnRewarded.emplace_back(&price.gameObject());
    auto& ad = W::Label(tags.transform(), "AdTag", ElementLayout::Stretch(), "\u25B6 AD", 58, Style::kWhite);
    upgrade.openOnRewarded.emplace_back(&ad.gameObject());
    auto& extra = W::Label(root, "Extra", Band(-64, 60), "", 50, Style::kInk);
    upgrade.extraRoot.Reset(&extra.gameObject());
    upgrade.extraRewardedTextField.Reset(&extra);
    upgrade.prefixForExtra = "+";
    upgrade.suffixForExtra = "";
    auto& gift = W::Label(root, "FreeTag", Band(120, 76), "FREE", 64, Style::kWhite);
    upgrade.freebieObjectsToOpen.emplace_back(&gift.gameObject());
    // Closing the holder, not its two labels, leaves their own active states as they were, so the
    // right one shows again when the holder reopens.
    upgrade.freebieObjectsToClose.emplace_back(&tags.gameObject());
    upgrade.enableFreebie = true;
    ad.gameObject().SetActive(false);
    gift.gameObject().SetActive(false);
    extra.gameObject().SetActive(false);
    StartUpgradeCurves curves = AuthoredStartUpgradeCurves(type);
    upgrade.valueCurve = std::move(curves.value);
    upgrade.priceCurve = std::move(curves.price);
    return upgrade;
}

namespace {

StartUpgradeButton& BuildStartButton(platform::Transform& panel, StartTypes type, const char* name,
                                     const char* title, float x, const glm::vec4& face, const glm::vec4& lip) {
    // The button keeps to the bottom edge, with x as its offset from the centre. At -220 and 220
    // with a width of 400, the two start buttons leave a gap of 40 units.
    return BuildUpgradeButton(panel, type, name, title,
                              ElementLayout::Pinned({0.5f, 0.0f}, {x, kPanelBottom}, {400.0f, 215.0f}), face, lip);
}

}  // namespace

// Each upgrade has its own value curve, while prices come in two sets: Income and Level share one,
// Shield and Power the other. With Income rising evenly from 1.0 to 3.5 over 50 levels, level 10
// gives 1.0 + 10 * 0.05 = 1.5.
StartUpgradeCurves AuthoredStartUpgradeCurves(StartTypes type) {
    const platform::FloatCurve startPrices = Line({{1, 50}, {10, 400}, {50, 4000}});
    const platform::FloatCurve endPrices = Line({{1, 100}, {10, 1000}, {50, 8000}});
    switch (type) {
        case StartTypes::Income: return {Line({{0, 1.0f}, {50, 3.5f}}), startPrices};
        case StartTypes::Level: return {Line({{0, 0}, {50, 50}}), startPrices};
        case StartTypes::Shield: return {Line({{0, 0}, {10, 10}}), endPrices};
        case StartTypes::Power: return {Line({{0, 0}, {20, 20}}), endPrices};
    }
    // A value outside the four cases gets two curves without keys.
    return {};
}

StartUpgradeManager& BuildStartUpgradePanel(platform::Scene& scene) {
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "StartUpgradeCanvas", nullptr, 0);
    auto& panel = W::Element(canvas.transform(), "StartUpgrades", ElementLayout::Stretch());
    // The manager sits on an object of its own, so deactivating the panel does not deactivate it.
    auto& manager = scene.CreateGameObject("StartUpgradeManager").AddComponent<StartUpgradeManager>();
    manager.mainRoot.Reset(&panel.gameObject());
    manager.startUpgradeButtonList.emplace_back(&BuildStartButton(
        panel.transform(), StartTypes::Level, "UpgradeLevel", "LEVEL", -220.0f, Style::kBlue, Style::kBlueLip));
    manager.startUpgradeButtonList.emplace_back(&BuildStartButton(panel.transform(), StartTypes::Income,
                                                                  "UpgradeIncome", "INCOME", 220.0f, Style::kGreen,
                                                                  Style::kGreenLip));
    panel.gameObject().SetActive(false);
    // The end upgrades wait, hidden, for the end-upgrade choice popup to show them.
    auto& holder = W::Element(canvas.transform(), "EndUpgrades", ElementLayout::Stretch());
    const ElementLayout endLayout = ElementLayout::Pinned({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 215.0f});
    manager.endUpgradeButtonList.emplace_back(&BuildUpgradeButton(
        holder.transform(), StartTypes::Shield, "UpgradeShield", "SHIELD", endLayout, Style::kOrange, Style::kOrangeLip));
    manager.endUpgradeButtonList.emplace_back(&BuildUpgradeButton(
        holder.transform(), StartTypes::Power, "UpgradePower", "POWER", endLayout, Style::kCoral, Style::kCoral));
    holder.gameObject().SetActive(false);
    return manager;
}

}  // namespace Game::Content
