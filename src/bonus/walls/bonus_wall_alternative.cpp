/*
 * Builds a grid of breakable pieces across the road and decides the wall from the ball's level,
 * the rule set's power or its shields. Each piece's hit event leads to FireOnPlayerEnter, where
 * the base class lets the first valid contact decide and then calls CheckSuccessMigration and the
 * matching outcome. The base Initialize must run before the pieces are made, because it empties
 * the piece list and stores the order, count and power-wall flag used here.
 */
#include "bonus/walls/bonus_wall_alternative.h"

#include "bonus/rules/bonus_type_base.h"
#include "bonus/stage/bonus_collaborators.h"
#include "platform/core/log.h"
#include "platform/scene/templates.h"
#include "player/player_manager.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/save/default_value_keys.h"

namespace Game {

void BonusWallAlternative::Initialize(BonusTypeBase& bonusType, platform::SplineComputer& splineComputer,
                                      float distance, int wallNumber, const glm::vec4& color, int wallOrder,
                                      bool isBonus, bool isFirst) {
    BonusWallBase::Initialize(bonusType, splineComputer, distance, wallNumber, color, wallOrder, isBonus,
                              isFirst);
    _pieceSubscriptions.clear();
    // Also keeps the division below from dividing by zero.
    if (width <= 0) return;
    // The casts keep the fraction: 8 over 3 gives about 2.67, where integer division would give 2.
    const float s = static_cast<float>(roadWidth) / static_cast<float>(width);
    _cubeCurrentScale = s;
    const glm::vec4 breakColor = BreakColor();
    for (int column = 1; column <= width; ++column) {
        for (int row = 0; row < height; ++row) {
            platform::GameObject* created =
                platform::Templates::Instantiate(bonusCubeBlueprint, &transform());
            BonusBreakable* piece = created ? created->GetComponent<BonusBreakable>() : nullptr;
            if (!piece) {
                platform::log::Error("bonus wall: piece template '" + bonusCubeBlueprint +
                                     "' gives no BonusBreakable");
                if (created) platform::Destroy(*created);
                // Pieces made before the failure stay in the wall and keep working.
                return;
            }
            // Centres the row on the wall and stands it on the wall's origin. With s = 2.67 and
            // three columns, x is -2.67, 0 and 2.67, and the first row's y is 1.33.
            const glm::vec3 local(s * column - s / 2.0f - s * width / 2.0f, s * row + s / 2.0f, 0.0f);
            piece->Initialize(local, transform(), *this, s, IsBonusWall);
            piece->SetColor(color);
            piece->SetBreakColor(breakColor);
            // The scoped subscriptions are kept in the wall because the callback captures it.
            _pieceSubscriptions.push_back(
                piece->OnPlayerHit.SubscribeScoped([this](bool hit) { FireOnPlayerEnter(hit); }));
            AddCube(*piece);
        }
    }
}

glm::vec4 BonusWallAlternative::BreakColor() const {
    const BonusTypeBase* rules = BonusType();
    // Without a positive wall count the modulo below has no valid divisor, so the gradient's start
    // is used, or white without a rule set.
    if (!rules || MaxWallNumber <= 0) return rules ? rules->FinishGradient().Evaluate(0.0f) : glm::vec4(1.0f);
    // Wraps past the last wall: order 8 of 10 gives 11 % 10 = 1, so the gradient is read at 0.1.
    const int index = (WallOrder + kBreakColorOrderOffset) % MaxWallNumber;
    return rules->FinishGradient().Evaluate(static_cast<float>(index) / static_cast<float>(MaxWallNumber));
}

void BonusWallAlternative::SetRemoteVariables() {
    additionalPlayerSpeed =
        PublisherExtension::GetRemoteFloat(RemoteKeys::AlternativeBonusPlayerAdditionalSpeedPerWall,
                                           DefaultValueKeys::AlternativeBonusPlayerAdditionalSpeedPerWall);
    maxAdditionalPlayerSpeed =
        PublisherExtension::GetRemoteFloat(RemoteKeys::AlternativeBonusMaxPlayerAdditionalSpeed,
                                           DefaultValueKeys::AlternativeBonusMaxPlayerAdditionalSpeed);
}

bool BonusWallAlternative::CheckSuccessMigration() const {
    const PlayerManager* player = Player();
    const BonusTypeBase* rules = BonusType();
    if (player && player->NumberLevel() >= WallNumber) return true;
    if (rules && rules->BallPowerCheck()) return true;
    return player && player->ShieldCount() > 0;
}

// Does not call the base version, so the success effects are not played. The level is lowered
// before the report, so listeners to onPlayerHit see the ball after it has paid.
void BonusWallAlternative::SuccessfulMigration() {
    if (!IsBonusWall) {
        if (PlayerManager* player = Player()) player->DecreaseNumberLevelWithShield(WallNumber);
    }
    if (const BonusTypeBase* rules = BonusType()) rules->PlaySound(BonusSound::BonusWall);
    ReportPlayerHit(true);
}

void BonusWallAlternative::FireOnPlayerEnter(bool hit) {
    const bool decidedBefore = IsDecided();
    BonusWallBase::FireOnPlayerEnter(hit);
    // Comparing the state before and after finds the one call that decided the wall, so the pieces
    // are smashed once, whether the ball passed or failed.
    if (decidedBefore || !IsDecided() || !IsBonusWall) return;
    ForEachLiveCube([](BonusCubeBase& cube) { cube.BonusWallHit(); });
}

}  // namespace Game
