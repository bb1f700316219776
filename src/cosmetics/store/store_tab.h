#pragma once
// StoreTab: one tab of the store (costumes or accessories). Initialize takes the cosmetic
// manager's store list of its kind and, when it is not empty, creates one item button per
// entry in list order (through buildButton) and opens itself when it is the first tab, else
// closes; an empty list builds nothing and the tab is neither opened nor closed.
// OpenTab shows the list, scrolls it to its start, uses the active colour, raises OnTabOpen
// (the other tabs close on it) and lets the worn item select itself.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "cosmetics/data/cosmetic_data.h"
#include "cosmetics/store/store_item_button.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace Game {

class CosmeticManager;

class StoreTab : public platform::Component {
public:
    // Item buttons are named this followed by the cosmetic's name.
    static constexpr std::string_view kItemButtonPrefix = "Item_";

    using ButtonBuilder = std::function<StoreItemButton&(platform::Transform& parent)>;

    CosmeticType tabCosmeticType = CosmeticType::Costume;
    platform::Ref<platform::GameObject> showRoomParent;  // the tab's own podium content (optional)
    glm::vec4 tabButtonActiveSprite{1.0f};
    glm::vec4 tabButtonDeActiveSprite{0.8f};
    platform::Ref<platform::ui::ScrollView> scrollRect;
    platform::Ref<platform::ui::Button> tabButton;
    platform::Ref<platform::ui::Image> buttonImage;
    platform::Ref<platform::ui::RectTransform> itemButtonParent;
    ButtonBuilder buildButton;
    bool isFirstTab = false;

    platform::Event<> OnTabOpen;

    void Initialize(CosmeticManager& cosmetics);
    void OpenTab();
    void CloseTab();
    void ScrollToStart();

    CosmeticKind Kind() const {
        return tabCosmeticType == CosmeticType::Accessory ? CosmeticKind::Accessory : CosmeticKind::Costume;
    }
    bool IsOpen() const { return _isOpen; }
    const std::vector<platform::Ref<StoreItemButton>>& Buttons() const { return _tabButtonList; }

private:
    std::vector<platform::Ref<StoreItemButton>> _tabButtonList;
    platform::ScopedSubscription _tabClick;
    bool _isOpen = false;
};

}  // namespace Game
