#pragma once
// Pieces of the level screens that other parts of the game build: the spin wheel of the
// win screen (bonus stage), the race countdown (race mode) and the end-reward cosmetic
// progress (cosmetics). Each is a scene component that implements one of these interfaces
// and is put into the UI manager's field of the same role; an empty field is skipped.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace Game {

// The win screen's multiplier wheel.
class ISpinWheel {
public:
    virtual ~ISpinWheel() = default;
    // Starts the wheel for the level's money.
    virtual void Build(int32_t levelScore) = 0;
};

// The race start countdown.
class IRaceCounter {
public:
    virtual ~IRaceCounter() = default;
    virtual void StartCounter() = 0;
};

// What the win screen shows of the next end-reward cosmetic.
struct EndRewardCosmetic {
    std::string id;
    std::string silhouetteSprite;  // sprite names the renderer knows
    std::string cosmeticSprite;
};

// The cosmetic manager's end-reward progress.
class IEndRewardSource {
public:
    virtual ~IEndRewardSource() = default;
    // True once every end-reward cosmetic has been won.
    virtual bool HasPassedLastRewardLevel() const = 0;
    // The cosmetic being worked towards, if any.
    virtual std::optional<EndRewardCosmetic> CurrentEndRewardCosmetic() const = 0;
    // Progress towards it, 0..1.
    virtual float CurrentEndRewardProgress() const = 0;
};

// The interface `I` of the component `field` refers to, or null (empty, destroyed, or a
// component that does not implement it).
template <class I>
I* As(const platform::Ref<platform::Component>& field) {
    return dynamic_cast<I*>(field.get());
}

}  // namespace Game
