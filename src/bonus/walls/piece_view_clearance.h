#pragma once
// PieceViewClearance: keeps a wall piece that the ball has left behind from standing in the
// camera's view. Once the piece is nearer the camera (along its view) than the ball, its
// block fades to kClearedAlpha and its number and money sign hide; when the ball is nearer
// again (the level restarts, the piece is reused) it shows in full. Only the looks change:
// the piece's colliders stay as they are.
//
// Runs in LateUpdate, after the camera has moved. Without a main camera or a ball it leaves
// the piece as it is.

#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_label.h"
#include "platform/scene/component.h"

namespace Game {

class PieceViewClearance : public platform::Component {
public:
    static constexpr float kClearedAlpha = 0.22f;
    static constexpr float kFadeSeconds = 0.15f;

    // Authored: the piece's block, its number and its money sign (any may be missing).
    platform::Ref<platform::MeshRenderer> block;
    platform::Ref<platform::TextLabel> number;
    platform::Ref<platform::MeshRenderer> sign;
    // Half the piece's depth along the road (world units): the piece is in the way once its
    // far face is nearer than the ball.
    float halfDepth = 0.5f;

    bool cleared() const { return _cleared; }
    float alpha() const { return _alpha; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply();

    bool _cleared = false;
    float _alpha = 1.0f;
};

}  // namespace Game
