#include "bonus/walls/piece_view_clearance.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "player/player_manager.h"

namespace Game {

void PieceViewClearance::LateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    const PlayerManager* player = PlayerManager::Instance();
    if (!camera || !player) return;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 forward = camera->transform().forward();
    const float ballDepth = glm::dot(player->transform().position() - eye, forward);
    const float pieceFarDepth = glm::dot(transform().position() - eye, forward) + halfDepth;
    _cleared = pieceFarDepth < ballDepth;
    const float target = _cleared ? kClearedAlpha : 1.0f;
    if (_alpha == target) return;
    const float step = platform::Time::deltaTime() * (1.0f - kClearedAlpha) / kFadeSeconds;
    _alpha = _alpha < target ? std::min(_alpha + step, target) : std::max(_alpha - step, target);
    Apply();
}

void PieceViewClearance::OnDisable() {
    _cleared = false;
    _alpha = 1.0f;
    Apply();
}

void PieceViewClearance::Apply() {
    if (platform::MeshRenderer* renderer = block.get()) renderer->InstanceMaterial(0).color.a = _alpha;
    if (platform::TextLabel* label = number.get()) label->SetEnabled(!_cleared);
    if (platform::MeshRenderer* renderer = sign.get()) renderer->SetEnabled(!_cleared);
}

}  // namespace Game
