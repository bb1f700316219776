#pragma once
// The store's scene objects: its canvas (the open button on the start screen; the overlay with
// the title, the detail line, the five action buttons, the two tabs and their item grids, the
// close button), the podium far from the tracks with the preview and its camera anchor, and
// the StoreUIManager that runs them. Built once into the game scene; the manager initialises
// with the start-up continuation.
//
// Names the bot and tests find: "StoreButton" (open), "CloseButton", "BuyButton" (its label
// is the cost text "$" + cost), "RewardedButton", "SelectButton", "SelectedButton",
// "FreeButton", "CostumeTab", "AccessoryTab", item buttons "Item_<cosmeticName>" on the screen
// "Store".

#include "cosmetics/store/store_ui_manager.h"
#include "platform/scene/scene.h"

namespace Game {

inline constexpr int kStoreCanvasSortingOrder = 40;
// Where the podium stands: away from every track.
inline constexpr glm::vec3 kStorePodiumPosition{600.0f, 0.0f, 0.0f};

StoreUIManager& BuildStore(platform::Scene& scene);

}  // namespace Game
