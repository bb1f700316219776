#pragma once
// SpecialOfferCostumeRoot (on a ball): the extra object the one-time mini offer shows on the
// player's ball once claimed (Open), hidden again when the next level is prepared (Close). A
// racer's ball (isNpc) hides its root and removes the component when created.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace Game {

class SpecialOfferCostumeRoot final : public platform::Component {
public:
    platform::Ref<platform::GameObject> root;
    bool isNpc = false;

    void Awake() override;
    void Open();
    void Close();
    bool IsOpen() const;
};

}  // namespace Game
