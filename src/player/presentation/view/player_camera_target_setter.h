#pragma once
// PlayerCameraTargetSetter: keeps the camera's look-at point (the object it sits on, the
// ball's CameraTarget) turned with the track, and hands it to the camera rig.
//
// Init (once, when the ball is created: PlayerManager hands over the followed transform,
// itself, then calls Init):
//   1. this transform becomes the follow and look-at target of every virtual camera
//      (CameraManager::SetAllFollowTarget / SetAllLookAtTarget);
//   2. its rotation becomes (its own pitch, the followed transform's yaw and roll);
//   3. the rig's blend time becomes 0 and the camera state Preparing; the Preparing camera is
//      put at this transform's position plus its follow offset, unrotated;
//   4. it is initialized.
// Without a CameraManager in the scene steps 1 and 3 are skipped.
//
// Each frame once initialized (Update, and again in LateUpdate except on the first frame
// after the ball left the track): the pitch of the source is measured together with its
// change since the previous measurement, and this transform's rotation becomes
// (kCameraPitchDegrees - change, yaw, roll). The source is the followed transform (the
// player holder, which the track follower turns); while the physics handler is in physic
// mode and has a sample positioner, the pitch is the positioner's and yaw and roll are those
// of the physics handler's transform (the free ball). On a straight or evenly sloped track
// the pitch is exactly kCameraPitchDegrees.
//
// Angles are heading angles (heading_angles.h): yaw is the heading along the track, pitch the
// slope; changes are taken the short way round. Only the rotation is written; where the point
// is comes from its place in the ball's tree, its swerve controller and the physics handler.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "player/character_physic_handler.h"
#include "player/presentation/view/heading_angles.h"
#include "player/player_presentation.h"

namespace Game {

class PlayerManager;

class PlayerCameraTargetSetter : public platform::Component, public IPlayerCameraTargetSetter {
public:
    static constexpr float kCameraPitchDegrees = 25.0f;

    // Authored: the ball's physics handler. When unset, Init takes the player manager's.
    void SetPhysicHandler(CharacterPhysicHandler* handler) { _physicHandler.Reset(handler); }
    CharacterPhysicHandler* PhysicHandler() const { return _physicHandler.get(); }

    platform::Transform* FollowedTransform() const;
    void SetFollowedTransform(platform::Transform* followed) override;
    Game::PlayerManager* PlayerManager() const;
    void SetPlayerManager(Game::PlayerManager* manager) override;

    void Init() override;
    bool IsInitialized() const { return _isInitialized; }

    // Frames in physic mode so far, counted up to 2 and reset to 0 on the track.
    int FrameCount() const { return _frameCount; }
    // The source's pitch at the latest measurement and its change from the one before.
    float CurrentCopyAngle() const { return _currentCopyAngle; }
    float CopyAngleDelta() const { return _copyAngleDelta; }

    void Update() override;
    void LateUpdate() override;

private:
    // A source's heading angles, kept in `slot` and measured again only when the slot was
    // measured from another source or the source's world pose may have changed.
    struct Measurement {
        platform::Ref<const platform::GameObject> source;
        uint64_t worldVersion = 0;
        HeadingAngles angles;
    };

    void AlignWithTrack();
    bool UsesSampleFollower() const;
    const HeadingAngles& Measure(const platform::Transform& source, Measurement& slot);

    platform::Ref<CharacterPhysicHandler> _physicHandler;
    platform::Ref<platform::GameObject> _followed;
    platform::Ref<Game::PlayerManager> _playerManager;
    bool _isInitialized = false;
    float _oldCopyAngle = 0.0f;
    float _currentCopyAngle = 0.0f;
    float _copyAngleDelta = 0.0f;
    int _frameCount = 0;
    Measurement _measured[2];  // the pitch and the heading source (one when they are the same)
};

}  // namespace Game
