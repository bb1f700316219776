#pragma once
// WallBreakableController: a breakable without physics pieces (the bonus stage's walls).
// Break hides the whole model and plays each of its break effects in place (particle
// emitters on the effect objects and their children); no pieces fly and no sound plays.

#include <vector>

#include "platform/core/ref.h"
#include "track/breakables/breakable_controller.h"

namespace Game {

class WallBreakableController : public BreakableController {
public:
    // Authored: effect objects, shown and played when the wall breaks.
    std::vector<platform::Ref<platform::GameObject>> breakParticleList;

    void Break(BreakableActor& actor) override;
};

}  // namespace Game
