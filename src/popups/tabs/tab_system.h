#pragma once
// The tab system of the popup menus: a TabGroupBase holds its TabButtonBase list and the one
// selected; each button opens its TabPageBase.
//   BuildButtons()   wires every button's click to Select and selects the first button
//   Select(b)        every other button's page closes (OnPageClosed, hidden); b's page shows
//                    (shown, OnPageOpened); b's highlight goes, the others' selected marks go
//   hovering         a pointer over a tab that is not selected highlights it (SetHovered)
// UpgradeTabPage lists the upgrade types its cards show and where they are made; GenderTabPage
// only has a card root. Pages build and open with nothing of their own.

#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "upgrades/framework/upgrade_base.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
}

namespace Game {

class TabGroupBase;

class TabPageBase : public platform::Component {
public:
    virtual void BuildPage() {}
    virtual void OnPageOpened() {}
    virtual void OnPageClosed() {}
};

class TabButtonBase : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Ref<TabPageBase> tabPage;
    platform::Ref<platform::GameObject> selectedMark;   // shown while selected
    platform::Ref<platform::GameObject> highlightMark;  // shown while hovered, not selected
    int tabType = 0;

    TabGroupBase* Group() const { return _group.get(); }
    void Build(TabGroupBase& group);
    void SetSelected(bool selected);
    void SetHovered(bool hovered);
    bool Selected() const { return _selected; }

private:
    platform::Ref<TabGroupBase> _group;
    platform::ScopedSubscription _click;
    bool _selected = false;
};

class TabGroupBase : public platform::Component {
public:
    std::vector<platform::Ref<TabButtonBase>> tabButtons;

    void BuildButtons();
    void Select(TabButtonBase& selected);
    TabButtonBase* SelectedButton() const { return _selected.get(); }

private:
    platform::Ref<TabButtonBase> _selected;
};

class UpgradeTabButton final : public TabButtonBase {};

class UpgradeTabPage final : public TabPageBase {
public:
    std::vector<UpgradeType> upgradeTypes;
    platform::Ref<platform::GameObject> cardSpawnRoot;

    bool Shows(UpgradeType type) const;
};

class GenderTabPage final : public TabPageBase {
public:
    platform::Ref<platform::GameObject> cardSpawnRoot;
};

}  // namespace Game
