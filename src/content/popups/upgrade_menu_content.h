#pragma once
// Templates of the upgrade framework's popups: the upgrade menus (with tabs and single), the
// reminder, the lesson and the claim popup with its showroom, each added to the popup
// manager's template list. Each card is a row in its page, stacked from the top.

#include <vector>

#include "popups/framework/popup_manager.h"

namespace Game::Content {

void AddUpgradeMenuTemplates(std::vector<PopupTemplateEntry>& templates);

}  // namespace Game::Content
