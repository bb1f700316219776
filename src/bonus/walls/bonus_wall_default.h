#pragma once
// BonusWallDefault: the wall of the default rule set: a solid block with "Lv n" over it that
// becomes loose physical pieces.
//
// The player sees the placeholder block until the ball comes within the detection's distance
// with an entry level at least the wall's number; then the block hides and its pieces (a
// width x height grid of BonusCube) show. The pieces are made at that moment, so that a
// row of solid blocks costs one block each (walls the ball never breaks never make theirs). Passing (the rule
// set's entry level >= the number): every piece is pushed away from the ball, the label hides, the ball loses
// DecreasePerWallAmount levels and its speed becomes min(maxAdditionalPlayerSpeed, follower speed +
// additionalPlayerSpeed). Failing: the ball is put back onto the wall. The first wall of the row reads
// "FINISH". JobDone only acts in game state Bonus.
//
// Remote: "v0_bonus_player_additional_speed_per_wall" (additionalPlayerSpeed, 6) and
// "v0_bonus_max_player_additional_speed" (maxAdditionalPlayerSpeed, 60).

#include <string>

#include "bonus/walls/bonus_cube.h"
#include "bonus/walls/bonus_wall_base.h"
#include "platform/core/ref.h"
#include "platform/physics/ballistic_body.h"
#include "platform/render/text_label.h"

namespace Game {

class BonusPiecePool;

class BonusWallDefault : public BonusWallBase {
public:
    static constexpr float CubeDefaultScale = 1.0f;
    static constexpr const char* kFirstWallText = "FINISH";
    static constexpr const char* kWallTextPrefix = "Lv ";

    // Authored.
    std::string bonusCubeBlueprint;  // template of a BonusCube
    platform::Ref<platform::TextLabel> multiplierText;
    // The ground patch the wall's debris lands on, in wall-local units on the wall's base
    // plane: its centre and its size across (x) and along (z) the road. A size of 0: no ground.
    glm::vec3 debrisGroundCenter{0.0f};
    glm::vec2 debrisGroundSize{0.0f};
    float explosionForce = 12.0f;  // velocity change at the push's centre, world units/s
    int roadWidth = 8;             // wall-local units the pieces span; also the push radius
    int width = 8;
    int height = 3;

    // Remote.
    float additionalPlayerSpeed = 0.0f;
    float maxAdditionalPlayerSpeed = 0.0f;

    BonusCube* Placeholder() const { return _placeholder.get(); }
    bool PlaceholderShown() const;
    float CubeCurrentScale() const { return _cubeCurrentScale; }
    // The debris ground patch in world space, where the wall stands now (worked out again only
    // after the wall moved).
    const platform::BallisticGround& DebrisGround() const;

    void Initialize(BonusTypeBase& bonusType, platform::SplineComputer& splineComputer, float distance,
                    int wallNumber, const glm::vec4& color, int wallOrder = 0, bool isBonus = false,
                    bool isFirst = false) override;
    void SetRemoteVariables() override;
    void SetPlaceHolderObject(const glm::vec4& color) override;
    void SuccessfulMigration() override;
    void FailedMigration() override;
    bool CheckSuccessMigration() const override;
    void FireOnPlayerDetect(bool atPlayerFront) override;
    void JobDone() override;

private:
    BonusCube* CreateCube(const glm::vec4& color);
    // A piece from the stage's pool `pool` (made from the template outside a stage: null).
    BonusCube* TakeCube(BonusPiecePool* pool);
    // Makes the grid of pieces, once.
    void EnsurePieces();
    void ShowPieces();

    platform::Ref<BonusCube> _placeholder;
    float _cubeCurrentScale = CubeDefaultScale;
    glm::vec4 _pieceColor{1.0f};
    bool _piecesBuilt = false;
    mutable platform::BallisticGround _debrisGround;
    mutable uint64_t _debrisGroundVersion = ~uint64_t{0};  // the wall's world version _debrisGround is for
    mutable glm::vec3 _debrisGroundFor{0.0f};  // the authored patch it was worked out from
    mutable glm::vec2 _debrisGroundSizeFor{0.0f};
};

}  // namespace Game
