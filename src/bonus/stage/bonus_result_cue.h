#pragma once
// BonusResultCue: what the player reads when the ball stops at a bonus wall, in the moment
// before the level's win card. A card near the top of the screen says which wall stopped the
// ball ("STOPPED AT WALL 6"), how many walls it broke ("5 WALLS BROKEN") and the level's
// money ("+50"), and the pieces still standing of the wall that stopped it turn coral. The
// ball's own number stays hidden.
//
// Lives on the rule set's object; the rule set calls Show when a wall stops the ball. The card
// goes when a level-end screen opens (win, fail or the reward display) or after kShowSeconds. The card's canvas is
// built on the first Show and destroyed with this component (it goes with the level).

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace Game {

class BonusWallBase;

struct BonusStopResult {
    int wallNumber = 0;
    int wallsBroken = 0;
    int money = 0;
};

class BonusResultCue : public platform::Component {
public:
    static constexpr float kShowSeconds = 6.0f;

    void Show(BonusWallBase* stoppedBy, const BonusStopResult& result);
    void Hide();
    bool shown() const;

    // The card's lines as shown (empty before the first Show).
    std::string Lines() const;
    static std::string StoppedText(int wallNumber);
    static std::string BrokenText(int wallsBroken);
    static std::string MoneyText(int money);

    void Update() override;
    void OnDestroy() override;

private:
    void Build();

    platform::Ref<platform::GameObject> _canvas;
    platform::Ref<platform::GameObject> _card;
    platform::Ref<platform::ui::Text> _stopped;
    platform::Ref<platform::ui::Text> _broken;
    platform::Ref<platform::ui::Text> _money;
    float _shownFor = 0.0f;
};

}  // namespace Game
