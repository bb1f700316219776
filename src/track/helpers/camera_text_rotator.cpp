/*
 * Turns a label to the track's heading, taking the missing follower from the player at most once
 * and then reading its direction every late update.
 */
#include "track/helpers/camera_text_rotator.h"

#include <glm/glm.hpp>

#include "player/player_manager.h"

namespace Game {

void CameraTextRotator::Awake() {
    if (!targetTransform) targetTransform = &transform();
}

void CameraTextRotator::LateUpdate() {
    // The flag is set as soon as a player exists, so a player without a parent is not asked again.
    if (!followerParent && !_tookPlayerParent) {
        if (PlayerManager* player = PlayerManager::Instance()) {
            _tookPlayerParent = true;
            followerParent = player->transform().parent();
        }
    }
    platform::Transform* target = targetTransform.get();
    platform::Transform* track = followerParent.get();
    if (!target || !track) return;
    const glm::vec3 forward = track->forward();
    // A zero direction gives no heading to look along, so the label keeps its last rotation.
    if (glm::length(forward) == 0.0f) return;
    target->SetRotation(platform::LookRotation(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Game
