#pragma once
// BonusEnd: the stage's end: a plain finish object for the default rule set, one of the
// podium variants for the alternative rule set.
//
// Initialize(distance, path, isDefault, color):
//   1. places the end at `distance` on the stage path;
//   2. default: shows the finish object and hides every podium (no ActivePodium);
//   3. alternative: hides the finish object and every podium, then shows the podium at index
//      levelEndCompleteCount mod (number of podiums) as ActivePodium, and tints every
//      alternative renderer with `color`; a stage without podiums is an authoring error
//      (logged, the end then has no podium);
//   4. listens to its detection's contact event. A rule set may place the end again; the end
//      keeps one subscription and handles the ball's arrival once.
// Arrival (BonusEndEnter, the ball's bonus collider touched the end): the ball's follower is
// set to the end's place on the stage path, "bonus_podium_enter" is reported and
// OnBonusEndEnter(this) is raised.

#include <vector>

#include <glm/glm.hpp>

#include "bonus/stage/bonus_effects.h"
#include "bonus/stage/bonus_end_podium.h"
#include "bonus/stage/bonus_player_detection.h"
#include "bonus/stage/stage_placement.h"
#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_computer.h"
#include "platform/spline/spline_positioner.h"

namespace Game {

class BonusEnd : public platform::Component {
public:
    static constexpr const char* kNoPodiumError = "bonus end: the alternative stage has no podium";

    // Authored.
    platform::Ref<platform::SplinePositioner> splinePositioner;
    platform::Ref<BonusPlayerDetection> playerDetection;
    EffectNameList highScoreParticleList;  // effect templates, played at the end
    platform::Ref<platform::GameObject> defaultObject;
    std::vector<platform::Ref<BonusEndPodium>> alternativeObjectList;
    std::vector<platform::Ref<platform::MeshRenderer>> alternativeBonusEndRendererList;

    platform::SplinePositioner* Positioner() const { return splinePositioner.get(); }
    BonusEndPodium* ActivePodium() const { return _activePodium.get(); }
    bool HasArrived() const { return _arrived; }

    platform::Event<BonusEnd*> OnBonusEndEnter;

    void Initialize(float distance, platform::SplineComputer& splineComputer, bool isDefault,
                    const glm::vec4& color);
    void PlayHighScoreParticle();
    void BonusEndEnter(bool atPlayerFront);

private:
    void ShowPodiumFor(const glm::vec4& color);

    platform::Ref<BonusEndPodium> _activePodium;
    platform::ScopedSubscription _contactSubscription;
    bool _arrived = false;
};

}  // namespace Game
