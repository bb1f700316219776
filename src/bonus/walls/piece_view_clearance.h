#pragma once
// PieceViewClearance: keeps a wall piece that the ball has left behind from standing in the
// camera's view. Once the piece is nearer the camera (along its view) than the ball, its
// block fades to kClearedAlpha and its number and money sign hide; when the ball is nearer
// again (the level restarts, the piece is reused) it shows in full. Only the looks change:
// the piece's colliders stay as they are.
//
// The piece does not look for the camera itself: the row's RowViewClearance follows the view
// once a frame, after the camera has moved, and calls Follow on the pieces whose look may
// change. Disabled, the piece shows in full again.

#include <cstdint>

#include <glm/glm.hpp>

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

    // One frame of the view: `ball` is the ball's world position, `viewForward` the camera's
    // unit view direction, `seconds` the frame time. Answers whether the piece's look has
    // reached its target (no fade under way).
    bool Follow(const glm::vec3& ball, const glm::vec3& viewForward, float seconds);

    // Counts the pieces that went back to their full look when disabled: a follower that
    // skips pieces it knows to be settled starts over when the count moved.
    static uint64_t ResetCount() { return s_resets; }

    void OnDisable() override;

private:
    void Apply();

    static inline uint64_t s_resets = 0;
    bool _cleared = false;
    float _alpha = 1.0f;
};

}  // namespace Game
