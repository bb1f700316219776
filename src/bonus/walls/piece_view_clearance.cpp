/*
 * Turns the piece's place relative to the ball into a gradual block fade and an immediate switch
 * of number and sign.
 */
#include "bonus/walls/piece_view_clearance.h"

#include <algorithm>

namespace Game {

bool PieceViewClearance::Follow(const glm::vec3& ball, const glm::vec3& viewForward, float seconds) {
    // The piece's far face nearer the camera than the ball, along the view.
    _cleared = glm::dot(transform().position() - ball, viewForward) + halfDepth < 0.0f;
    const float target = _cleared ? kClearedAlpha : 1.0f;
    if (_alpha == target) return true;
    // Crosses the whole alpha range in kFadeSeconds, about nine frames at 60 per second. The clamp
    // below lands exactly on the target, which the equality tests rely on.
    const float step = seconds * (1.0f - kClearedAlpha) / kFadeSeconds;
    _alpha = _alpha < target ? std::min(_alpha + step, target) : std::max(_alpha - step, target);
    Apply();
    return _alpha == target;
}

void PieceViewClearance::OnDisable() {
    _cleared = false;
    _alpha = 1.0f;
    // Tells RowViewClearance that looks it took as settled may no longer hold.
    ++s_resets;
    Apply();
}

void PieceViewClearance::Apply() {
    if (platform::MeshRenderer* renderer = block.get()) renderer->InstanceMaterial(0).color.a = _alpha;
    if (platform::TextLabel* label = number.get()) label->SetEnabled(!_cleared);
    if (platform::MeshRenderer* renderer = sign.get()) renderer->SetEnabled(!_cleared);
}

}  // namespace Game
