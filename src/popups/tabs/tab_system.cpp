/*
 * Keeps one tab of a group selected and its page shown. BuildButtons builds the tabs and selects
 * the first; later clicks go from a button back to its group's Select, which closes the other
 * pages before opening the chosen one.
 */
#include "popups/tabs/tab_system.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace Game {

void TabButtonBase::Build(TabGroupBase& group) {
    _group.Reset(&group);
    if (TabPageBase* page = tabPage.get()) page->BuildPage();
    if (platform::ui::Button* target = button.get()) {
        _click = target->OnClick.SubscribeScoped([this] {
            if (TabGroupBase* owner = _group.get()) owner->Select(*this);
        });
    }
    SetSelected(false);
}

void TabButtonBase::SetSelected(bool selected) {
    _selected = selected;
    if (platform::GameObject* mark = selectedMark.get()) mark->SetActive(selected);
    // _selected is already updated here, and SetHovered reads it, so a selected tab cannot light
    // its highlight.
    if (selected) SetHovered(false);
}

void TabButtonBase::SetHovered(bool hovered) {
    if (platform::GameObject* mark = highlightMark.get()) mark->SetActive(hovered && !_selected);
}

void TabGroupBase::BuildButtons() {
    for (const auto& ref : tabButtons) {
        if (TabButtonBase* tab = ref.get()) tab->Build(*this);
    }
    // Selection waits until all tabs are built, since Build ends by deselecting its tab. Empty
    // references are skipped, and a list without a tab selects nothing.
    auto first = std::find_if(tabButtons.begin(), tabButtons.end(), [](const auto& ref) { return ref.get() != nullptr; });
    if (first != tabButtons.end()) Select(*first->get());
}

void TabGroupBase::Select(TabButtonBase& selected) {
    for (const auto& ref : tabButtons) {
        TabButtonBase* tab = ref.get();
        if (!tab || tab == &selected) continue;
        tab->SetSelected(false);
        if (TabPageBase* page = tab->tabPage.get()) {
            // The hook runs before the page is hidden, and below the opening hook runs after the
            // page is shown, so both find the page's own object switched on.
            page->OnPageClosed();
            page->gameObject().SetActive(false);
        }
    }
    selected.SetSelected(true);
    if (TabPageBase* page = selected.tabPage.get()) {
        page->gameObject().SetActive(true);
        page->OnPageOpened();
    }
    _selected.Reset(&selected);
}

bool UpgradeTabPage::Shows(UpgradeType type) const {
    return std::find(upgradeTypes.begin(), upgradeTypes.end(), type) != upgradeTypes.end();
}

}  // namespace Game
