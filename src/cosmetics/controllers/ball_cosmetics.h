#pragma once
// The worn cosmetics on the player's ball. AddCosmeticsToPlayerBall adds to a ball tree being
// built (the "PlayerBall" template: Ball / Model / Sphere):
//   Sphere / CostumeRoot     the costume, rolling with the ball (scaled to the catalogue's
//                            ball of radius 0.5)
//   Model / CosmeticHolder   the accessory, the costume's trail and the mini offer's extra
//                            (SpecialOfferCostumeRoot, hidden), not rolling, following the
//                            ball's size every frame
// with a PlayerCostumeController and an AccessoryController on the Ball. A tree without those
// parts is left as it is. AddCosmeticLookToCollectable gives a collectable its costume look.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Game {

// Keeps its object at the source's local position and at `factor` times its local scale (the
// ball's visual moves its centre up as it grows).
class CosmeticScaleFollower final : public platform::Component {
public:
    platform::Ref<platform::GameObject> source;
    float factor = 2.0f;
    void LateUpdate() override;
};

void AddCosmeticsToPlayerBall(platform::GameObject& playerBallRoot);
// The same holders on a racer's ball ("RacerBall") with a RacerNpcCostumeController and no
// accessory.
void AddCosmeticsToRacerBall(platform::GameObject& racerBallRoot);
void AddCosmeticLookToCollectable(platform::GameObject& collectableRoot);

}  // namespace Game
