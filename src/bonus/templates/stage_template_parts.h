#pragma once
// The bonus stage's templates, registered in groups (internal to bonus_templates.cpp).

namespace Game::BonusTemplateParts {

// Authored detection distances of the walls, world units along the stage path.
inline constexpr float kWallDistanceToEnable = 15.0f;
inline constexpr float kWallDistanceToFarAway = 20.0f;

void RegisterWallTemplates();
void RegisterStageTemplates();

}  // namespace Game::BonusTemplateParts
