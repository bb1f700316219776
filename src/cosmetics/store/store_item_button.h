#pragma once
// StoreItemButton: one cosmetic's button in a store tab. It draws the cosmetic's state
// (UpdateButton, first matching row):
//   revealed, not owned, not unlocked, not the default  lock shown, silhouette picture
//   unlocked, not owned, not the default                unlocked background, no level text
//   owned, or the default                               owned background, no level text
//   anything else                                       the whole button hidden
// and then the worn item with the "use" background. The level text ("Lv" + reward level)
// shows only for a level reward. A click raises OnItemSelect with the button and its cosmetic.

#include <memory>

#include <glm/glm.hpp>

#include "cosmetics/data/cosmetic_data.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

class CosmeticManager;

// The backgrounds of the button's states.
struct StoreButtonColors {
    glm::vec4 showedSprite{0.86f, 0.88f, 0.92f, 1.0f};
    glm::vec4 unlockedSprite{1.0f, 0.86f, 0.45f, 1.0f};
    glm::vec4 useSprite{0.55f, 0.86f, 0.62f, 1.0f};
    glm::vec4 selectedSprite{0.55f, 0.75f, 1.0f, 1.0f};
    glm::vec4 purchasedSprite{1.0f, 1.0f, 1.0f, 1.0f};
};

class StoreItemButton : public platform::Component {
public:
    platform::Ref<platform::ui::Button> itemButton;
    platform::Ref<platform::ui::Image> backgroundImage;
    platform::Ref<platform::ui::Image> itemImageSprite;
    platform::Ref<platform::GameObject> lockImage;
    platform::Ref<platform::ui::Text> unlockLevelText;
    platform::Ref<platform::ui::Text> cosmeticNameText;
    StoreButtonColors colors;

    platform::Event<StoreItemButton&, CosmeticData&> OnItemSelect;

    void Initialize(std::shared_ptr<CosmeticData> data, bool isDefaultCosmetic, CosmeticManager& cosmetics);
    void UpdateButton();
    // Selects this item when it is the worn one.
    void CheckIsCurrent();
    void FireOnItemSelect();
    // The selected background.
    void Selected();

    const std::shared_ptr<CosmeticData>& Data() const { return _cosmeticData; }
    bool IsWorn() const;

private:
    std::shared_ptr<CosmeticData> _cosmeticData;
    CosmeticManager* _cosmetics = nullptr;
    bool _isDefault = false;
    platform::ScopedSubscription _click;
};

}  // namespace Game
