#pragma once
// NpcPlayerAI: steers a racer with a virtual finger on its swerve controller.
//
// Init(follower, settings) (once, 0.2 s after the racer starts): copies the settings, takes a
// private copy of the current level's racer targets (Level::NpcTargets, sorted by track
// place) and puts the finger down (controller Init + CheckStartTouch).
// Each Update once initialized, with p the follower's fraction:
//   - no current target: the first list entry that is missing, disabled or behind (Percent <
//     p) is dropped and the frame ends (one per frame); entries exactly at p are skipped; the
//     first entry ahead is dropped when its height offset differs from the follower's by more
//     than 1 (another level of the track), else it becomes the current target: a side
//     distance that counts as safely past (random 2..4) is drawn and the reaction die is rolled
//     for its type (ReactsTo).
//   - with a current target still enabled and not behind: when the die said react, steer onto
//     it (positive) or away from it (negative), but only within actionDistance ahead;
//     a disabled or passed target is dropped and cleared.
// Steering moves the finger by s pixels (currentTouchPos +- (s, 0)) and calls PerformTouch with
// the frame time; within 0.1 of a good target's side offset the finger is lifted (EndTouch).
// A target dead on the centre line (side 0) is never avoided.

#include <vector>

#include <glm/glm.hpp>

#include "input/horizontal_swerve_input_controller.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_follower.h"
#include "race/racers/racer_ai_settings.h"
#include "shell/level/level_collaborators.h"
#include "shell/level/npc_target.h"

namespace Game {

class NpcPlayerAI : public platform::Component {
public:
    static constexpr float kOnTargetSide = 0.1f;
    static constexpr float kOtherHeightLevel = 1.0f;

    // Authored: the racer's swerve controller.
    void SetController(HorizontalSwerveInputController* controller) { _controller.Reset(controller); }
    HorizontalSwerveInputController* Controller() const { return _controller.get(); }

    // `settings` null: the working values (all 10) react to every target.
    void Init(platform::SplineFollower* follower, const RacerNpcAISettings* settings);
    bool IsInitialized() const { return _isInitialized; }

    // The remaining targets (a copy of the level's list, taken at Init); an entry reads null
    // once its object is destroyed.
    using TargetRef = CollaboratorRef<INpcTarget>;
    const std::vector<TargetRef>& NpcTargets() const { return _npcTargets; }
    void SetNpcTargets(const std::vector<INpcTarget*>& targets);
    INpcTarget* CurrentTarget() const { return _currentTarget.get(); }
    // The die's answer for the current target.
    bool CanPass() const { return _canPass; }
    glm::vec2 CurrentTouchPos() const { return currentTouchPos; }
    float MinAvoidDistance() const { return _minAvoidDistance; }
    const RacerNpcAISettings& WorkingSettings() const { return _working; }

    // Whether a roll `roll` (0..9) reacts to a target of `type` under `settings`; throws
    // std::out_of_range naming "targetType" for a type outside NpcTargetType.
    static bool ReactsTo(NpcTargetType type, int roll, const RacerNpcAISettings& settings);
    // Rolls the die for `type` with the racer's own copy of its settings (the working values
    // when it has none) and stores the answer.
    void SetPassValueByTargetType(NpcTargetType type, INpcTarget* target);
    void PositiveTargetTypeBehaviour();
    void NegativeTargetTypeBehaviour();

    void Update() override;

private:
    void ChooseTarget();
    void ActOnTarget();
    float DistanceAhead() const;
    void MoveFinger(float pixels);
    float SideOffset() const;

    platform::Ref<HorizontalSwerveInputController> _controller;
    platform::Ref<platform::SplineFollower> _follower;
    RacerNpcAISettings _working;
    std::vector<TargetRef> _npcTargets;
    TargetRef _currentTarget;
    double currentPercent = 0.0;
    glm::vec2 targetOffset{0.0f};
    glm::vec2 currentTouchPos{0.0f};
    float _minAvoidDistance = 2.5f;
    bool _canPass = false;
    bool _isInitialized = false;
};

}  // namespace Game
