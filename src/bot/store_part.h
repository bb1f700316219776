#pragma once
// StorePart: the bot in the store, as a player who reads the screen. Every fifth level (the
// level counter "LevelNumber" reads 5, 10, ...) on the start screen it presses "StoreButton"
// once. In the store it looks at every item of both tabs ("CostumeTab", "AccessoryTab";
// items "Item_<name>"): an item it can take shows "BuyButton" (only while the money covers the
// price, which is its label "$n") or "FreeButton" (price 0). It then takes the cheapest of
// them (the first seen among equals), which also puts it on, and closes the store
// ("CloseButton"). With nothing to take it just closes. A store open at any other time (a
// forced opening) is closed at once. BotSpend::None: it never opens the store and closes a
// forced one.

#include <string>
#include <vector>

#include "bot/bot_part.h"

namespace Game {

class StorePart final : public BotPart {
public:
    static constexpr const char* kOpenButton = "StoreButton";
    static constexpr const char* kScreen = "Store";
    static constexpr const char* kCloseButton = "CloseButton";
    static constexpr const char* kBuyButton = "BuyButton";
    static constexpr const char* kFreeButton = "FreeButton";
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kLevelLabel = "LevelNumber";
    static constexpr int kVisitEveryLevels = 5;

    bool Act(const BotTurn& turn) override;

    int visits() const { return _visits; }
    int purchases() const { return _purchases; }

private:
    enum class Step { Browse, Take, Close };
    struct Offer {
        std::string tab;
        std::string item;
        long long price = 0;
    };

    bool ActInStore(const BotTurn& turn);
    // Presses `button` once its reaction delay has passed; true when pressed.
    bool PressWhenReady(const BotTurn& turn, const VisibleButton& button);
    // The tab and item to look at now; false when every item has been seen.
    bool NextToLook(const BotTurn& turn);
    void ReadOffer(const BotTurn& turn);
    bool TitleShows(const BotTurn& turn, const std::string& label) const;
    void StartVisit();

    Step _step = Step::Close;
    int _visitedLevel = -1;
    bool _visiting = false;
    bool _opening = false;   // the open button was pressed; the store is on its way
    bool _tabPressed = false;
    int _waitFrames = 0;
    int _takeStage = 0;      // 0: select the chosen item, 1: press its action
    std::string _lookingTab;
    std::vector<std::string> _tabs;
    std::size_t _tabIndex = 0;
    std::vector<std::string> _seenItems;
    std::string _looking;  // the item pressed and not read yet
    std::string _lookingLabel;
    std::vector<Offer> _offers;
    bool _tookItem = false;
    int _visits = 0;
    int _purchases = 0;
};

}  // namespace Game
