/*
 * Builds the store's widgets and podium in code and hands references to them to a StoreUIManager.
 * BuildStore creates the manager first, because the tab and podium builders register their objects
 * with it. The tabs get a builder function instead of finished item buttons: StoreTab calls it
 * later, once per cosmetic. Nothing reacts to clicks until the manager's Initialize has run.
 */
#include "cosmetics/store/store_screen.h"

#include "cosmetics/store/store_cosmetic_controller.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"
#include "track/helpers/rotator.h"
#include "track/helpers/track_object_parts.h"

namespace Game {
namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::Transform;
using platform::ui::AddImage;
using platform::ui::ElementLayout;

using W::At;
using W::Centred;
using W::kBottom;
using W::kTop;
constexpr int kGridColumns = 4;
constexpr glm::vec2 kItemSize{236.0f, 180.0f};
constexpr float kItemGap = 18.0f;
// Three rows with a gap above, between and below them: 3 * (180 + 18) + 18 = 612.
constexpr float kGridHeight = 3 * (kItemSize.y + kItemGap) + kItemGap;


// A padlock: a dark body with its shackle.
platform::GameObject& BuildLock(Transform& parent) {
    auto& lock = W::Element(parent, "Lock", At({1, 1}, {-14, -14}, {56, 64}));
    // The smaller white circle shares the dark one's centre and turns it into a ring; the body
    // then forms the lower part of the padlock.
    W::Circle(lock.transform(), "Shackle", {0.5f, 1.0f}, {0, -18}, 40, Style::kInk);
    W::Circle(lock.transform(), "Hole", {0.5f, 1.0f}, {0, -18}, 22, Style::kWhite);
    AddImage(W::Element(lock.transform(), "Body", At(kBottom, {0, 0}, {56, 40})), Style::kInk, 8, false);
    return lock.gameObject();
}

// One item button of a grid, placed by its index among the buttons already under `parent`.
StoreItemButton& BuildItemButton(Transform& parent) {
    // Read before the new element is created, otherwise the button would count itself and the
    // first cell would stay empty. The parent must hold nothing but item buttons, as any other
    // child would shift the grid.
    const int index = static_cast<int>(parent.childCount());
    const int column = index % kGridColumns;
    const int row = index / kGridColumns;
    // Columns are centred around x = 0 with a step of 236 + 18 = 254. Index 5 is column 1, row 1:
    // x = (1 - 1.5) * 254 = -127 and y = -(18 + 198) = -216.
    const float x = (static_cast<float>(column) - (kGridColumns - 1) * 0.5f) * (kItemSize.x + kItemGap);
    const float y = -(kItemGap + static_cast<float>(row) * (kItemSize.y + kItemGap));
    // The name is provisional; StoreTab::Initialize replaces it with the prefix and the cosmetic's
    // name.
    auto& element = W::Element(parent, "Item", At(kTop, {x, y}, kItemSize));
    auto& background = AddImage(element, Style::kWhite, 28);
    auto& item = element.gameObject().AddComponent<StoreItemButton>();
    item.itemButton.Reset(&element.gameObject().AddComponent<platform::ui::Button>());
    item.backgroundImage.Reset(&background);
    item.itemImageSprite.Reset(&AddImage(W::Element(element.transform(), "Picture", Centred({0, 14}, {100, 100})),
                                         Style::kWhite, 0, false));
    item.lockImage.Reset(&BuildLock(element.transform()));
    // Text and visibility are filled in by StoreItemButton::Initialize, so the labels start empty.
    item.unlockLevelText.Reset(&W::Label(element.transform(), "UnlockLevel", At({0, 1}, {14, -10}, {120, 50}), "",
                                         38, Style::kCoral, true, platform::ui::TextAlign::Left));
    item.cosmeticNameText.Reset(&W::Label(element.transform(), "Name", At(kBottom, {0, 8}, {226, 50}), "", 36,
                                          Style::kInk));
    return item;
}

// The tab's grid content grows with its buttons; the scroll view keeps it in view.
StoreTab& BuildTab(Transform& panel, StoreUIManager& store, const char* name, const char* caption,
                   CosmeticType type, float x, bool first) {
    auto& tabButton = W::LipButton(panel, name, At(kTop, {x, -290}, {470, 100}), Style::kBlue, Style::kBlueLip, caption);
    // Four columns need 4 * 236 + 3 * 18 = 998, which fits the width of 1040.
    auto& viewport = W::Element(panel, std::string(name) + "Grid", At(kTop, {0, -400}, {1040, kGridHeight}));
    auto& scroll = viewport.gameObject().AddComponent<platform::ui::ScrollView>();
    ElementLayout contentLayout;
    // Anchored along the viewport's top edge with the pivot at its own top, so the rows, placed at
    // negative y, hang down from there.
    contentLayout.anchorMin = {0, 1};
    contentLayout.anchorMax = {1, 1};
    contentLayout.pivot = {0.5f, 1.0f};
    contentLayout.size = {0, 3 * (kItemSize.y + kItemGap) + kItemGap};
    auto& content = W::Element(viewport.transform(), "Content", contentLayout);
    scroll.SetContent(&content);

    // The tab sits on the same object as its scroll view, so CloseTab deactivates the tab's own
    // object too. The tab button is a child of the panel instead and stays clickable, which is how
    // a closed tab can be opened again.
    auto& tab = viewport.gameObject().AddComponent<StoreTab>();
    tab.tabCosmeticType = type;
    tab.tabButton.Reset(&tabButton);
    // The tab recolours only the face of the button; the lip keeps its blue in both states.
    tab.buttonImage.Reset(W::FaceOf(tabButton));
    tab.tabButtonActiveSprite = Style::kBlue;
    tab.tabButtonDeActiveSprite = Style::kMutedGrey;
    tab.scrollRect.Reset(&scroll);
    tab.itemButtonParent.Reset(&content);
    tab.isFirstTab = first;
    // Runs once per cosmetic during StoreTab::Initialize. It captures nothing, so it can be stored
    // in the tab and called long after this function has returned.
    tab.buildButton = [](Transform& parent) -> StoreItemButton& {
        StoreItemButton& button = BuildItemButton(parent);
        return button;
    };
    (type == CosmeticType::Accessory ? store.storeTabAccessoryList : store.storeTabCostumeList).emplace_back(&tab);
    return tab;
}

platform::ui::Button& ActionButton(Transform& panel, const char* name, const glm::vec4& face, const glm::vec4& lip,
                                   const char* caption) {
    // The action buttons all get the same position and size. That works because the manager hides
    // them all before it shows one.
    return W::LipButton(panel, name, At(kTop, {0, -125}, {600, 140}), face, lip, caption);
}

void BuildPodium(platform::Scene& scene, StoreUIManager& store) {
    auto& podium = scene.CreateGameObject("StorePodium");
    podium.transform().SetPosition(kStorePodiumPosition);
    TrackParts::AddVisual(scene, podium.transform(), "Stand", TrackParts::UnitCylinder(32),
                          TrackParts::SharedMaterial("StorePodium", glm::vec4(0.95f, 0.78f, 0.35f, 1.0f)),
                          glm::vec3(0.0f, -0.1f, 0.0f), glm::vec3(1.3f, 0.2f, 1.3f));
    auto& preview = scene.CreateGameObject("Preview", &podium.transform());
    // The preview stands on the stand, at a size that fits the narrow portrait view.
    preview.transform().SetLocalPosition(glm::vec3(0.0f, 0.35f, 0.0f));
    // The scale applies to whatever is placed under the preview. An accessory, with its own scale
    // of 1.2 at height 1, ends up at 1.2 * 0.7 = 0.84 in size and at 0.35 + 0.7 = 1.05 above the
    // podium's origin.
    preview.transform().SetLocalScale(glm::vec3(0.7f));
    // The rotation belongs to the parent, so a newly swapped-in model, which has no rotation of
    // its own, simply joins the turn.
    auto& turning = preview.AddComponent<Rotator>();
    turning.axis = glm::vec3(0.0f, 1.0f, 0.0f);
    turning.rotateAngle = 40.0f;
    // The controller instantiates its templates under the object it sits on.
    preview.AddComponent<StoreCosmeticController>().targetParent.Reset(&preview);
    auto& anchor = scene.CreateGameObject("PodiumCamera", &podium.transform());
    // Below the preview, so that the store camera shows it in the clear upper part of the screen.
    anchor.transform().SetLocalPosition(glm::vec3(0.0f, -1.05f, 0.0f));
    store.podiumCameraTransform.Reset(&anchor);
}

}  // namespace

StoreUIManager& BuildStore(platform::Scene& scene) {
    platform::Scene::BuildScope scope(scene);
    auto& root = scene.CreateGameObject("StoreUIManager");
    auto& store = root.AddComponent<StoreUIManager>();
    auto& canvas = platform::ui::CreateCanvas(scene, "StoreCanvas", &root.transform(), kStoreCanvasSortingOrder).transform();

    // Two places below the top row, where one place is a button's height plus a gap of 24.
    const float openY = Style::kTopRowY - 2.0f * (Style::kIconButtonSize + 24.0f);
    auto& open = W::IconButton(canvas, "StoreButton",
                               At({1, 1}, {-Style::kScreenMargin, openY}, glm::vec2(Style::kIconButtonSize)));
    W::Label(open.transform(), "Caption", ElementLayout::Stretch(), "SHOP", 34, Style::kInk);
    store.openButton.Reset(&open);

    // The overlay keeps touches from the game; its upper part is clear so the podium shows.
    auto& screen = W::Element(canvas, "Store", ElementLayout::Stretch());
    AddImage(screen, glm::vec4(0.0f));
    // The rest of the overlay hangs under this one object, so the manager shows or hides it with a
    // single switch. The open button is a child of the canvas instead and is switched separately.
    store.storeObjectList.emplace_back(&screen.gameObject());
    store.titleText.Reset(&W::Label(screen.transform(), "Title", At(kTop, {0, -90}, {760, 120}), "", Style::kTitleSize,
                                    Style::kWhite));
    auto& close = W::IconButton(screen.transform(), "CloseButton",
                                At({1, 1}, {-Style::kScreenMargin, Style::kTopRowY}, glm::vec2(Style::kIconButtonSize)));
    W::Label(close.transform(), "Cross", ElementLayout::Stretch(), "\u2715", 64, Style::kInk, false);
    store.closeButton.Reset(&close);

    auto& panel = W::Card(screen.transform(), "Panel", At(kBottom, {0, -40}, {1080, 1240})).transform();
    store.descriptionText.Reset(&W::Label(panel, "Description", At(kTop, {0, -30}, {1000, 80}), "", Style::kBodyTextSize,
                                          Style::kMutedInk));
    // No caption here, because the price label below takes its place. That label is a child of the
    // button, so both have to be active for the price to be seen.
    auto& buy = ActionButton(panel, "BuyButton", Style::kGreen, Style::kGreenLip, "");
    store.costText.Reset(&W::Label(buy.transform(), "Cost", ElementLayout::Stretch(), "", Style::kButtonTextSize,
                                   Style::kWhite));
    store.buyButton.Reset(&buy);
    store.rewardedButton.Reset(&ActionButton(panel, "RewardedButton", Style::kBlue, Style::kBlueLip, "\u25B6 GET"));
    store.selectButton.Reset(&ActionButton(panel, "SelectButton", Style::kOrange, Style::kOrangeLip, "USE"));
    store.selectedButton.Reset(&ActionButton(panel, "SelectedButton", Style::kMutedGrey, Style::kMutedInk, "IN USE"));
    store.freeButton.Reset(&ActionButton(panel, "FreeButton", Style::kGreen, Style::kGreenLip, "FREE"));

    // The centres are 500 apart and each button is 470 wide, which leaves a gap of 30. The last
    // argument marks the costume tab as the one that opens at first.
    BuildTab(panel, store, "CostumeTab", "COSTUMES", CosmeticType::Costume, -250, true);
    BuildTab(panel, store, "AccessoryTab", "HATS", CosmeticType::Accessory, 250, false);
    BuildPodium(scene, store);
    return store;
}

}  // namespace Game
