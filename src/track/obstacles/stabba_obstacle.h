#pragma once
// StabbaObstacle: a blade that strikes one ball, whoever comes first, and then closes.
// While still collidable, the first ball (player or racer) to enter clears the flag at once,
// then (within the race-level hit limit) takes OnObstacleHit(Stabba, ...), and the
// obstacle's animator cross-fades to the state named closeAnimation with no blend time.

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "track/obstacles/obstacle_base.h"

namespace Game {

class StabbaObstacle final : public ObstacleBase {
public:
    static constexpr const char* kDefaultCloseAnimation = "Close";

    // Authored.
    platform::Ref<platform::Animator> stabbaAnimator;
    std::string closeAnimation = kDefaultCloseAnimation;

    ObstacleType MyType() const override { return ObstacleType::Stabba; }
    bool IsCollidable() const { return _isCollidable; }

    void PlayerDetectorOnPlayerTriggerEnter(PlayerManager* player, bool atPlayerFront) override;
    void NPCDetectorOnPlayerTriggerEnter(INpcPlayerManager* racer, bool atPlayerFront) override;

private:
    // Clears the collidable flag; false when it was already clear.
    bool Strike();
    void Close();

    bool _isCollidable = true;
};

}  // namespace Game
