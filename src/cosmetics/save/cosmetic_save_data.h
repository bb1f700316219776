#pragma once
// CosmeticSaveData: the player's cosmetic state, the root of "CosmeticSaveFile.tavlo". The
// lists hold one saved entry per cosmetic in the encoding of cosmetic_encoder.h
// ("name,purchased,showed,unlocked/"). A new record has empty lists and texts and level 0.

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

struct CosmeticSaveData {
    std::vector<std::string> CostumeList;
    std::string CurrentCostume;  // cosmeticName of the worn costume
    std::vector<std::string> AccessoryList;
    std::string CurrentAccessory;
    int32_t LastUnlockedCosmeticLevel = 0;  // one-based level of the last level-reward unlock

    bool operator==(const CosmeticSaveData&) const = default;

    template <class Self, class Visitor>
    static void VisitSaveFields(Self& record, Visitor&& visit) {
        visit("CostumeList", record.CostumeList);
        visit("CurrentCostume", record.CurrentCostume);
        visit("AccessoryList", record.AccessoryList);
        visit("CurrentAccessory", record.CurrentAccessory);
        visit("LastUnlockedCosmeticLevel", record.LastUnlockedCosmeticLevel);
    }
};

}  // namespace Game
