/*
 * Fills a tab with item buttons and switches its grid on and off. The tab does not know its
 * siblings: OpenTab only raises OnTabOpen, and the listener closes the others. That listener must
 * be subscribed before Initialize, which already opens the first tab.
 */
#include "cosmetics/store/store_tab.h"

#include "cosmetics/manager/cosmetic_manager.h"

namespace Game {

void StoreTab::Initialize(CosmeticManager& cosmetics) {
    std::vector<std::shared_ptr<CosmeticData>> list;
    if (Kind() == CosmeticKind::Costume) {
        for (auto& costume : cosmetics.GetCostumeDataList()) list.push_back(costume);
    } else {
        for (auto& accessory : cosmetics.GetAccessoryDataList()) list.push_back(accessory);
    }
    // Nothing is linked on this path either, so a click on the tab button of an empty tab does
    // nothing.
    if (list.empty() || !buildButton || !itemButtonParent) return;
    for (const auto& data : list) {
        StoreItemButton& button = buildButton(itemButtonParent->transform());
        button.gameObject().SetName(std::string(kItemButtonPrefix) + data->cosmeticName);
        button.Initialize(data, cosmetics.IsDefault(*data), cosmetics);
        _tabButtonList.emplace_back(&button);
    }
    if (platform::GameObject* showRoom = showRoomParent.get()) showRoom->SetActive(false);
    if (platform::ui::Button* button = tabButton.get()) {
        _tabClick = button->OnClick.SubscribeScoped([this] { OpenTab(); });
    }
    if (isFirstTab) {
        OpenTab();
    } else {
        CloseTab();
    }
}

void StoreTab::ScrollToStart() {
    // Far more pixels than a grid is tall, so the start is reached from any position.
    if (platform::ui::ScrollView* scroll = scrollRect.get()) scroll->ScrollByPixels(-1.0e7f);
}

void StoreTab::OpenTab() {
    _isOpen = true;
    if (platform::GameObject* showRoom = showRoomParent.get()) showRoom->SetActive(true);
    if (platform::ui::ScrollView* scroll = scrollRect.get()) scroll->gameObject().SetActive(true);
    ScrollToStart();
    if (platform::ui::Image* image = buttonImage.get()) image->SetColor(tabButtonActiveSprite);
    // Raised before the worn item selects itself, so the other tabs are closed by the time the
    // selection is handled.
    OnTabOpen.Raise();
    for (const auto& button : _tabButtonList)
        if (StoreItemButton* item = button.get()) item->CheckIsCurrent();
}

void StoreTab::CloseTab() {
    // Raises no event, so it can be called from an OnTabOpen handler without setting off another
    // round.
    _isOpen = false;
    if (platform::GameObject* showRoom = showRoomParent.get()) showRoom->SetActive(false);
    if (platform::ui::ScrollView* scroll = scrollRect.get()) scroll->gameObject().SetActive(false);
    if (platform::ui::Image* image = buttonImage.get()) image->SetColor(tabButtonDeActiveSprite);
}

}  // namespace Game
