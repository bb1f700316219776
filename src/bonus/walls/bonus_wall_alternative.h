#pragma once
// BonusWallAlternative: the wall of the alternative rule set: a row of BonusBreakable pieces
// with the wall's number on them.
//
// The wall learns of the ball through its pieces (the first piece the ball touches decides
// the wall); a power wall instead listens to its detection's contact and, once decided,
// smashes all its pieces (its pieces ignore contact from the start). Passing: the ball's
// current level >= the number, or the rule set's power still lasts, or the ball has level-end
// shields left. A passed wall that is not a power wall costs the ball the wall's number
// (DecreaseNumberLevelWithShield: a shield absorbs it instead). Success plays the sound only.
// The wall does not change the ball's speed.
//
// Remote (read, not used): "v1_alternative_bonus_player_additional_speed_per_wall" (5) and
// "v1_alternative_bonus_max_player_additional_speed" (60).

#include <string>

#include "bonus/walls/bonus_breakable.h"
#include "bonus/walls/bonus_wall_base.h"

namespace Game {

class BonusWallAlternative : public BonusWallBase {
public:
    static constexpr float CubeDefaultScale = 1.0f;
    // Break effects take the gradient this many wall orders ahead of the wall's own colour.
    static constexpr int kBreakColorOrderOffset = 3;

    // Authored.
    std::string bonusCubeBlueprint;  // template of a BonusBreakable
    int roadWidth = 8;               // wall-local units the pieces span
    int width = 3;
    int height = 1;

    // Remote.
    float additionalPlayerSpeed = 0.0f;
    float maxAdditionalPlayerSpeed = 0.0f;

    float CubeCurrentScale() const { return _cubeCurrentScale; }

    void Initialize(BonusTypeBase& bonusType, platform::SplineComputer& splineComputer, float distance,
                    int wallNumber, const glm::vec4& color, int wallOrder = 0, bool isBonus = false,
                    bool isFirst = false) override;
    void SetRemoteVariables() override;
    void SuccessfulMigration() override;
    bool CheckSuccessMigration() const override;
    void FireOnPlayerEnter(bool hit) override;

protected:
    // Only a power wall hears the ball through its detection; the others through their pieces.
    bool ListensToDetectionContact() const override { return IsBonusWall; }

private:
    glm::vec4 BreakColor() const;
    std::vector<platform::ScopedSubscription> _pieceSubscriptions;
    float _cubeCurrentScale = CubeDefaultScale;
};

}  // namespace Game
