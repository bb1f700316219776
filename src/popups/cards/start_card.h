#pragma once
// StartCard: a card of the popup framework with nothing of its own (the start upgrades' card).

#include "popups/cards/card_base.h"

namespace Game {

class StartCard final : public CardBase {};

}  // namespace Game
