/*
 * Takes one wall from a single solid block to loose pieces. Initialize stores the colour and scale
 * that the later grid build reads, so it has to run before any piece is made. Detection normally
 * makes the pieces and hides the block; a passed wall whose block still shows catches up in
 * SuccessfulMigration. Both paths go through EnsurePieces, whose flag keeps the grid from being
 * made twice. A passed wall scatters its pieces and speeds up the ball, while a failed one moves
 * the ball back.
 */
#include "bonus/walls/bonus_wall_default.h"

#include <algorithm>

#include "bonus/rules/bonus_type_base.h"
#include "bonus/stage/bonus_piece_pool.h"
#include "platform/core/log.h"
#include "platform/scene/templates.h"
#include "player/player_manager.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "shell/save/default_value_keys.h"

namespace Game {

void BonusWallDefault::Initialize(BonusTypeBase& bonusType, platform::SplineComputer& splineComputer,
                                  float distance, int wallNumber, const glm::vec4& color, int wallOrder,
                                  bool isBonus, bool isFirst) {
    _pieceColor = color;
    _piecesBuilt = false;
    // A row of pieces spans roadWidth: 8 units over 4 columns give a scale of 2. A width of 0
    // keeps the former scale and avoids the division.
    if (width > 0) _cubeCurrentScale = static_cast<float>(roadWidth) / static_cast<float>(width);
    BonusWallBase::Initialize(bonusType, splineComputer, distance, wallNumber, color, wallOrder, isBonus,
                              isFirst);
    if (platform::TextLabel* label = multiplierText.get()) {
        label->SetText(isFirst ? std::string(kFirstWallText) : kWallTextPrefix + std::to_string(WallNumber));
        // SuccessfulMigration hides the label, so a wall that is set up again has to switch it
        // back on.
        label->gameObject().SetActive(true);
    }
}

void BonusWallDefault::SetRemoteVariables() {
    additionalPlayerSpeed = PublisherExtension::GetRemoteFloat(
        RemoteKeys::BonusPlayerAdditionalSpeedPerWall, DefaultValueKeys::BonusPlayerAdditionalSpeedPerWall);
    maxAdditionalPlayerSpeed = PublisherExtension::GetRemoteFloat(
        RemoteKeys::BonusMaxPlayerAdditionalSpeed, DefaultValueKeys::BonusMaxPlayerAdditionalSpeed);
}

BonusCube* BonusWallDefault::CreateCube(const glm::vec4& color) {
    platform::GameObject* created = platform::Templates::Instantiate(bonusCubeBlueprint, &transform());
    BonusCube* cube = created ? created->GetComponent<BonusCube>() : nullptr;
    if (!cube) {
        platform::log::Error("bonus wall: piece template '" + bonusCubeBlueprint + "' gives no BonusCube");
        // The object already hangs under the wall, so without this it would stay there as an
        // orphan.
        if (created) platform::Destroy(*created);
        return nullptr;
    }
    cube->SetColor(color);
    return cube;
}

void BonusWallDefault::EnsurePieces() {
    if (_piecesBuilt) return;
    // Set before the loop, so a grid cut short by a missing piece is not started again until the
    // next Initialize; the pieces added so far stay.
    _piecesBuilt = true;
    if (width <= 0) return;
    const float s = _cubeCurrentScale;
    BonusPiecePool* pool = BonusPiecePool::For(*this);
    for (int column = 1; column <= width; ++column) {
        for (int row = 0; row < height; ++row) {
            BonusCube* cube = TakeCube(pool);
            if (!cube) return;
            // Centres the grid across the wall and stands it on the base plane. With s = 1 and
            // width = 8, columns 1 to 8 land at x = -3.5 to 3.5, and rows 0 to 2 at y = 0.5 to
            // 2.5.
            const glm::vec3 local(s * column - s / 2.0f - s * width / 2.0f, s * row + s / 2.0f, 0.0f);
            cube->Initialize(local, transform(), *this, pool, bonusCubeBlueprint);
            cube->SetColor(_pieceColor);
            cube->transform().SetLocalScale(glm::vec3(s));
            AddCube(*cube);
        }
    }
}

void BonusWallDefault::SetPlaceHolderObject(const glm::vec4& color) {
    BonusCube* cube = CreateCube(color);
    if (!cube) return;
    cube->UseAsPlaceholder(transform(), glm::vec3(0.0f, height * 0.5f, 0.0f),
                           glm::vec3(static_cast<float>(width), static_cast<float>(height), 1.0f));
    _placeholder.Reset(cube);
}

BonusCube* BonusWallDefault::TakeCube(BonusPiecePool* pool) {
    if (!pool) return CreateCube(_pieceColor);
    platform::GameObject* taken = pool->Take(bonusCubeBlueprint, transform());
    BonusCube* cube = taken ? taken->GetComponent<BonusCube>() : nullptr;
    if (!cube)
        platform::log::Error("bonus wall: piece template '" + bonusCubeBlueprint + "' gives no BonusCube");
    return cube;
}

bool BonusWallDefault::PlaceholderShown() const {
    const BonusCube* placeholder = _placeholder.get();
    return placeholder && placeholder->gameObject().activeSelf();
}

void BonusWallDefault::ShowPieces() {
    EnsurePieces();
    ForEachLiveCube([](BonusCubeBase& cube) { cube.OpenCubeCollision(); });
    if (BonusCube* placeholder = _placeholder.get()) placeholder->gameObject().SetActive(false);
}

bool BonusWallDefault::CheckSuccessMigration() const {
    const BonusTypeBase* rules = BonusType();
    // Reaching the number is enough: level 5 passes wall 5, level 4 does not. Without a rule set
    // the wall counts as not passed.
    return rules && rules->PlayerLevelNumberValue() >= WallNumber;
}

void BonusWallDefault::FireOnPlayerDetect(bool atPlayerFront) {
    // The pieces are made first so that they exist when the base handler runs. The condition is
    // asked again afterwards, and the block hides only if it still holds.
    if (InBonusState() && CheckSuccessMigration()) EnsurePieces();
    BonusWallBase::FireOnPlayerDetect(atPlayerFront);
    if (InBonusState() && CheckSuccessMigration()) {
        if (BonusCube* placeholder = _placeholder.get()) placeholder->gameObject().SetActive(false);
    }
}

void BonusWallDefault::SuccessfulMigration() {
    // A wall passed before the ball came within the detection's distance still breaks.
    if (PlaceholderShown()) ShowPieces();
    PlayerManager* player = Player();
    const glm::vec3 ballPosition = player ? player->transform().position() : transform().position();
    const float force = explosionForce;
    const float radius = static_cast<float>(roadWidth);
    ForEachLiveCube([&](BonusCubeBase& cube) { cube.PlayerBallHit(ballPosition, force, radius); });
    if (platform::TextLabel* label = multiplierText.get()) label->gameObject().SetActive(false);
    if (player) {
        const platform::SplineFollower* follower = player->Follower();
        // Read before the level drops, so the gain builds on the speed at impact. With 6 per wall
        // and a cap of 60, 20 becomes 26 and 58 becomes 60.
        const float followerSpeed = follower ? follower->followSpeed() : player->GetSpeed();
        if (const BonusTypeBase* rules = BonusType())
            player->DecreaseNumberLevel(rules->DecreasePerWallAmountValue());
        player->ApplyBonusSpeed(std::min(maxAdditionalPlayerSpeed, followerSpeed + additionalPlayerSpeed));
    }
    BonusWallBase::SuccessfulMigration();
}

void BonusWallDefault::FailedMigration() {
    BonusWallBase::FailedMigration();
    PlayerManager* player = Player();
    platform::SplineFollower* follower = player ? player->Follower() : nullptr;
    // Done after the base call, so the wall's own place on the spline is the last position set
    // here.
    if (follower && SplinePositioner()) follower->SetPercent(SplinePositioner()->percent());
}

const platform::BallisticGround& BonusWallDefault::DebrisGround() const {
    const platform::Transform& wall = transform();
    const uint64_t version = wall.worldVersion();
    // The patch is worked out again when the wall's world version or either authored value
    // changes. Callers get a reference to the cached member, so a later rebuild changes what they
    // hold.
    if (version == _debrisGroundVersion && _debrisGroundFor == debrisGroundCenter &&
        _debrisGroundSizeFor == debrisGroundSize)
        return _debrisGround;
    _debrisGroundVersion = version;
    _debrisGroundFor = debrisGroundCenter;
    _debrisGroundSizeFor = debrisGroundSize;
    const glm::vec3 across = wall.TransformPoint(glm::vec3(1.0f, 0.0f, 0.0f)) - wall.position();
    const glm::vec3 along = wall.TransformPoint(glm::vec3(0.0f, 0.0f, 1.0f)) - wall.position();
    platform::BallisticGround ground;
    ground.centre = wall.TransformPoint(debrisGroundCenter);
    ground.right = glm::normalize(across);
    ground.forward = glm::normalize(along);
    ground.up = glm::normalize(glm::cross(ground.forward, ground.right));
    // The lengths of the two transformed unit axes carry the wall's scale: at scale 2, a patch of
    // 8 by 4 gets half sizes of 8 and 4.
    ground.halfSize = 0.5f * debrisGroundSize * glm::vec2(glm::length(across), glm::length(along));
    _debrisGround = ground;
    return _debrisGround;
}

void BonusWallDefault::JobDone() {
    if (InBonusState()) BonusWallBase::JobDone();
}

}  // namespace Game
