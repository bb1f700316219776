#pragma once
// CosmeticFlags: the nine state flags of one cosmetic, in their fixed order. They travel in
// three groups (cosmetic_encoder.h): the player's state (purchased, showed, unlocked) in the
// cosmetic save file; the catalogue configuration (allowed, eventBased, available, free,
// rewarded, priced) in the authored asset and the remote property string.

namespace Game {

struct CosmeticFlags {
    bool allowed = false;     // takes part in the game; never listed otherwise
    bool purchased = false;   // owned: may be worn
    bool eventBased = false;  // carried through remote configuration only
    bool available = false;   // listed in the store even when not owned
    bool showed = false;      // revealed: drawn as a locked silhouette until owned or unlocked
    bool unlocked = false;    // won by level progress
    bool free = false;        // the store gives it for nothing
    bool rewarded = false;    // the store gives it for a rewarded advertisement
    bool priced = false;      // the store sells it for its cost

    bool operator==(const CosmeticFlags&) const = default;
};

}  // namespace Game
