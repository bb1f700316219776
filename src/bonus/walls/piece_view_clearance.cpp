#include "bonus/walls/piece_view_clearance.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/player_manager.h"

namespace Game {

namespace {

// The camera's view of the ball, shared by every piece: worked out at the first piece's
// LateUpdate of a frame (the camera moves after every LateUpdate, the ball before them).
struct BallView {
    int64_t frame = -1;
    const platform::Scene* scene = nullptr;
    platform::Ref<const platform::Camera> camera;
    platform::Ref<const PlayerManager> player;
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float ballDepth = 0.0f;
    bool seen = false;  // a camera and a ball were there
};

const BallView& CurrentBallView() {
    static BallView view;
    const int64_t frame = platform::Time::frameCount();
    const platform::Scene* scene = platform::Scene::Current();
    if (view.frame == frame && view.scene == scene && (!view.seen || (view.camera && view.player))) return view;
    view.frame = frame;
    view.scene = scene;
    view.camera.Reset(platform::Camera::main());
    view.player.Reset(PlayerManager::Instance());
    view.seen = view.camera && view.player;
    if (!view.seen) return view;
    view.eye = view.camera->transform().position();
    view.forward = view.camera->transform().forward();
    view.ballDepth = glm::dot(view.player->transform().position() - view.eye, view.forward);
    return view;
}

}  // namespace

void PieceViewClearance::LateUpdate() {
    const BallView& view = CurrentBallView();
    if (!view.seen) return;
    const float pieceFarDepth = glm::dot(transform().position() - view.eye, view.forward) + halfDepth;
    const float ballDepth = view.ballDepth;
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
