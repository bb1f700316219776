#pragma once
// CosmeticEncoder: the comma-and-slash string encodings of cosmetic state. A string is a plain
// concatenation of records; the fields of a record are separated by ',' and every record,
// the last one included, ends with '/'. Booleans are "1" and "0"; a field reads as true only
// when it is exactly "1" (so "true" and "01" read as false).
//
//   saved entry      name,purchased,showed,unlocked/                      (cosmetic save file)
//   remote property  name,allowed,eventBased,available,free,rewarded,priced,cost/
//                    ("v1_shop_costume_property", "v1_shop_accessory_property")
//   end-game reward  name,endGameReward,endGameRewardOrder/                ("v1_shop_end_game_reward")
//
// Parsing splits on '/' first, then each piece on ','; a piece with fewer than two fields (the
// empty piece after the final '/') is skipped, and a last record without its closing '/' is
// still read. Results keep the order in which names first appear. A name met a second time
// keeps its first record and logs "We have this key <name>". A remote property record needs
// all eight fields with a decimal cost of at least 0, an end-game record all three with a
// decimal order; a record that breaks this is skipped with one warning and the others kept.
// Saved entries are read leniently: a missing flag field reads as false.

#include <cstdint>
#include <string>
#include <string_view>

#include "cosmetics/data/cosmetic_flags.h"
#include "cosmetics/data/named_map.h"

namespace Game {

class CosmeticEncoder {
public:
    static constexpr char ValueSeperator = ',';
    static constexpr char VariationSeperator = '/';

    static std::string BoolToString(bool value) { return value ? "1" : "0"; }
    static bool StringToBool(std::string_view field) { return field == "1"; }

    // One saved entry of `objectName` from the player's state in `flags`.
    static std::string GetVariationKey(std::string_view objectName, const CosmeticFlags& flags);
    // One remote property record from the configuration flags in `flags` and `cost`.
    static std::string GetRemoteVariationKey(std::string_view objectName, const CosmeticFlags& flags,
                                             int32_t cost);
    // One end-game reward record.
    static std::string GetVariationEndGameRewardKey(std::string_view objectName, bool enableEndGameReward,
                                                    int32_t order);

    // Saved entries: purchased, showed and unlocked set, every other flag false.
    static NamedMap<CosmeticFlags> GetCosmeticFlags(std::string_view key);
    // Remote property records: the six configuration flags set, the other three false.
    static NamedMap<CosmeticFlags> GetRemoteCosmeticFlags(std::string_view key);
    // Remote property records: the cost of each.
    static NamedMap<int32_t> GetRemoteCosmeticCost(std::string_view key);

    struct VariationOrder {
        NamedMap<bool> endGameReward;
        NamedMap<int32_t> endGameRewardOrder;
    };
    // End-game reward records.
    static VariationOrder TryGetVariationOrder(std::string_view key);

    // A decimal integer (optional '-', digits, within 32 bits), or false.
    static bool TryParseDecimal(std::string_view text, int32_t& out);
};

}  // namespace Game
