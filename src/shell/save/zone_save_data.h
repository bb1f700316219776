#pragma once
// Saved state of one purchasable idle zone. No zone exists in this game; the record keeps the
// progress file's layout complete.

#include <cstdint>
#include <string>

namespace Game {

struct ZoneSaveData {
    std::string ID;
    std::string OldID;
    bool IsPurchased = false;
    int32_t currentCost = 0;
    bool IsOpen = false;

    bool operator==(const ZoneSaveData&) const = default;

    // Saved members in file order (see save_record_json.h).
    template <class Self, class Visitor>
    static void VisitSaveFields(Self& record, Visitor&& visit) {
        visit("ID", record.ID);
        visit("OldID", record.OldID);
        visit("IsPurchased", record.IsPurchased);
        visit("currentCost", record.currentCost);
        visit("IsOpen", record.IsOpen);
    }
};

}  // namespace Game
