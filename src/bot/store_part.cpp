/*
 * Carries the bot through a store visit in small steps, with at most one press per call. Act
 * judges from the visible screen whether the store is open, on its way, due or gone, and hands an
 * open store to ActInStore. There Browse presses tabs and items through NextToLook and collects
 * offers through ReadOffer, Take goes for the cheapest one, and Close presses the close button.
 * The steps share one counter, _waitFrames, so a press whose result is awaited has to reset it.
 */
#include "bot/store_part.h"

#include <algorithm>

#include "bot/screen/bot_finger.h"

namespace Game {
namespace {

constexpr const char* kTabs[] = {"CostumeTab", "AccessoryTab"};
constexpr std::string_view kItemPrefix = "Item_";
// Frames a pressed tab or the open button is given to show its result.
constexpr int kScreenChangeFrames = 45;

bool IsItem(const VisibleButton& button) { return button.name.rfind(kItemPrefix, 0) == 0; }

}  // namespace

// Forgets the tabs, items and offers of the previous visit, so that no old offer can be chosen in
// this one. _visitedLevel is left to the callers.
void StorePart::StartVisit() {
    _visiting = true;
    _step = Step::Browse;
    _tabs.assign(std::begin(kTabs), std::end(kTabs));
    _tabIndex = 0;
    _tabPressed = false;
    _waitFrames = 0;
    _seenItems.clear();
    _looking.clear();
    _offers.clear();
    _takeStage = 0;
    ++_visits;
}

// Called again turn after turn until Reacted lets the press through. A false result means nothing
// was pressed, so callers change their state only on true.
bool StorePart::PressWhenReady(const BotTurn& turn, const VisibleButton& button) {
    turn.finger.Lift();
    if (!Reacted(true, turn.skill)) return false;
    PressAfterReaction(turn, button);
    return true;
}

bool StorePart::Act(const BotTurn& turn) {
    const bool inStore = turn.screen.Find(kCloseButton, kScreen).has_value();
    if (_opening) {
        if (inStore) {
            _opening = false;
        } else if (++_waitFrames > kScreenChangeFrames) {
            // Reached on the 46th turn without a store. _visitedLevel was already set at the
            // press, so the button is not tried again while the level stays the same.
            _opening = false;
            _visiting = false;
            return false;
        } else {
            return true;
        }
    }
    if (inStore) {
        if (!_visiting) {
            // Opened by the level itself: a fifth level is a visit, anything else is closed.
            const std::optional<long long> level = NumberIn(turn.screen.TextNamed(kLevelLabel).value_or(""));
            if (turn.spend != BotSpend::None && level && *level % kVisitEveryLevels == 0 && *level != _visitedLevel) {
                _visitedLevel = static_cast<int>(*level);
                StartVisit();
            } else {
                _step = Step::Close;
                _visiting = true;
            }
        }
        ActInStore(turn);
        return true;
    }
    if (_visiting) {
        _visiting = false;  // the store has closed
        return false;
    }
    if (turn.spend == BotSpend::None) return false;
    const std::optional<long long> level = NumberIn(turn.screen.TextNamed(kLevelLabel).value_or(""));
    // With level 10 on screen and 5 visited last, the bot goes on; once 10 is stored, it stops
    // here until the counter reads 15.
    if (!level || *level % kVisitEveryLevels != 0 || *level == _visitedLevel) return false;
    const std::optional<VisibleButton> open = turn.screen.Find(kOpenButton);
    if (!open) return false;
    if (PressWhenReady(turn, *open)) {
        _visitedLevel = static_cast<int>(*level);
        StartVisit();
        _opening = true;
        _waitFrames = 0;
    }
    return true;
}

// Presses a tab, then its unseen items one per call, and returns true while there is something to
// press or wait for. The loop goes round again only when a tab is missing or used up.
bool StorePart::NextToLook(const BotTurn& turn) {
    while (_tabIndex < _tabs.size()) {
        if (!_tabPressed) {
            const std::optional<VisibleButton> tab = turn.screen.Find(_tabs[_tabIndex], kScreen);
            if (!tab) {
                ++_tabIndex;  // no such tab (an empty catalogue)
                continue;
            }
            if (PressWhenReady(turn, *tab)) {
                _tabPressed = true;
                _waitFrames = 0;
            }
            return true;
        }
        for (const VisibleButton& button : turn.screen.ButtonsOn(kScreen)) {
            if (!IsItem(button)) continue;
            if (std::find(_seenItems.begin(), _seenItems.end(), button.name) != _seenItems.end()) continue;
            if (PressWhenReady(turn, button)) {
                // Name, label and tab are kept now because the offer is read on a later turn, once
                // the title has followed the press.
                _seenItems.push_back(button.name);
                _looking = button.name;
                _lookingLabel = button.label;
                _lookingTab = _tabs[_tabIndex];
                _waitFrames = 0;
            }
            return true;
        }
        // Every shown item is seen; the tab's own items may still be on their way.
        if (++_waitFrames <= kScreenChangeFrames) return true;
        ++_tabIndex;
        _tabPressed = false;
    }
    return false;
}

// An item that shows neither button, or a buy button without a readable number, adds no offer and
// so cannot be chosen later.
void StorePart::ReadOffer(const BotTurn& turn) {
    if (const std::optional<VisibleButton> buy = turn.screen.Find(kBuyButton, kScreen)) {
        if (const std::optional<long long> price = NumberIn(buy->label)) _offers.push_back({_lookingTab, _looking, *price});
    } else if (turn.screen.Find(kFreeButton, kScreen)) {
        _offers.push_back({_lookingTab, _looking, 0});
    }
}

// Whether the store's title names the item whose label is `label` (its selection has arrived).
bool StorePart::TitleShows(const BotTurn& turn, const std::string& label) const {
    const std::string title = turn.screen.TextNamed(kTitle).value_or("");
    // An empty title is ruled out first, because find reports an empty string as present in every
    // label. The label may hold more text than the title.
    return !title.empty() && label.find(title) != std::string::npos;
}

bool StorePart::ActInStore(const BotTurn& turn) {
    if (_step == Step::Browse) {
        if (!_looking.empty()) {
            if (!TitleShows(turn, _lookingLabel)) {
                // Until the title matches, the buttons may still belong to the item selected
                // before. After 45 turns of waiting the item is dropped without an offer.
                if (++_waitFrames <= kScreenChangeFrames) return true;
            } else {
                ReadOffer(turn);
            }
            _looking.clear();
            return true;
        }
        if (NextToLook(turn)) return true;
        _step = Step::Take;
        _takeStage = 0;
        _tabPressed = false;
        _waitFrames = 0;
    }
    if (_step == Step::Take) {
        // The offers no longer change in this step, so each turn finds the same one. For prices
        // 30, 10 and 10 it is the second.
        const auto cheapest = std::min_element(_offers.begin(), _offers.end(),
                                               [](const Offer& a, const Offer& b) { return a.price < b.price; });
        if (cheapest == _offers.end()) {
            _step = Step::Close;
        } else if (_takeStage == 0) {
            if (const std::optional<VisibleButton> item = turn.screen.Find(cheapest->item, kScreen)) {
                if (PressWhenReady(turn, *item)) {
                    _lookingLabel = item->label;
                    _takeStage = 1;
                    _waitFrames = 0;
                }
            } else if (!_tabPressed) {
                // The item is on the other tab.
                const std::optional<VisibleButton> tab = turn.screen.Find(cheapest->tab, kScreen);
                if (!tab) {
                    _step = Step::Close;
                } else if (PressWhenReady(turn, *tab)) {
                    _tabPressed = true;
                    _waitFrames = 0;
                }
            } else if (++_waitFrames > kScreenChangeFrames) {
                _step = Step::Close;
            }
            return true;
        } else {
            const char* action = cheapest->price > 0 ? kBuyButton : kFreeButton;
            const std::optional<VisibleButton> button = turn.screen.Find(action, kScreen);
            // The title is checked again, so that the button pressed belongs to the chosen item
            // and not to the previous selection.
            if (button && TitleShows(turn, _lookingLabel)) {
                if (PressWhenReady(turn, *button)) {
                    ++_purchases;
                    _step = Step::Close;
                }
            } else if (++_waitFrames > kScreenChangeFrames) {
                _step = Step::Close;  // it can no longer be taken (the money changed)
            }
            return true;
        }
    }
    // Tried on each turn until the button has gone; Act then ends the visit.
    if (const std::optional<VisibleButton> close = turn.screen.Find(kCloseButton, kScreen)) PressWhenReady(turn, *close);
    return true;
}

}  // namespace Game
