#pragma once
// CosmeticRemoteKeys: remote configuration keys of the store's cosmetics. Each is read as text;
// the cosmetic manager builds the default from its authored records, and the cosmetic save
// encoding defines the format of the text.

#include <string_view>

namespace Game {

struct CosmeticRemoteKeys {
    // Costume properties.
    static constexpr std::string_view CostumeKey = "v1_shop_costume_property";
    // Accessory properties.
    static constexpr std::string_view AccessoryKey = "v1_shop_accessory_property";
    // Cosmetics won at the end of a level.
    static constexpr std::string_view EndGameRewardKey = "v1_shop_end_game_reward";
};

}  // namespace Game
