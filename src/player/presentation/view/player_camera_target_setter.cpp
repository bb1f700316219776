/*
 * Keeps the camera target's rotation in step with the track, or with the free ball while it is in
 * physic mode. Init points the cameras here and seeds the old pitch; before it has run, Update and
 * LateUpdate do nothing. Both then go through AlignWithTrack, which works from the pitch change
 * since its own last call, so the order and number of calls per frame affect the result. Measure
 * keeps the last angles of each source, so an unmoved source is not worked out again.
 */
#include "player/presentation/view/player_camera_target_setter.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "player/player_manager.h"
#include "player/player_physic_handler.h"
#include "player/presentation/view/heading_angles.h"
#include "presentation/camera/camera_manager.h"
#include "shell/locator/singleton.h"

namespace Game {
namespace {

// The counter stops here because LateUpdate only has to tell 0, 1 and more than 1 apart.
constexpr int kPhysicFramesCounted = 2;

HeadingAngles AnglesOf(const platform::Transform& transform) {
    return HeadingAnglesOf(transform.rotation());
}

}  // namespace

platform::Transform* PlayerCameraTargetSetter::FollowedTransform() const {
    return _followed ? &_followed->transform() : nullptr;
}

void PlayerCameraTargetSetter::SetFollowedTransform(platform::Transform* followed) {
    _followed.Reset(followed ? &followed->gameObject() : nullptr);
}

PlayerManager* PlayerCameraTargetSetter::PlayerManager() const {
    return _playerManager.get();
}

void PlayerCameraTargetSetter::SetPlayerManager(Game::PlayerManager* manager) {
    _playerManager.Reset(manager);
}

void PlayerCameraTargetSetter::Init() {
    // A handler set beforehand wins. Otherwise it comes from the player manager, which must
    // therefore be set before Init.
    if (!_physicHandler) {
        if (Game::PlayerManager* manager = PlayerManager()) _physicHandler.Reset(manager->PhysicHandler());
    }
    CameraManager* cameras = TavloCore::Singleton::Get<CameraManager>();
    if (cameras) {
        cameras->SetAllFollowTarget(&transform());
        cameras->SetAllLookAtTarget(&transform());
    }

    // Starts from this object's own angles, so its pitch survives and only yaw and roll are
    // replaced by the track's.
    HeadingAngles angles = AnglesOf(transform());
    if (const platform::Transform* followed = FollowedTransform()) {
        const HeadingAngles track = AnglesOf(*followed);
        angles.yawDegrees = track.yawDegrees;
        angles.rollDegrees = track.rollDegrees;
        // The first frame measures its change of slope from here.
        _oldCopyAngle = track.pitchDegrees;
        _currentCopyAngle = track.pitchDegrees;
    }
    transform().SetRotation(RotationFromHeadingAngles(angles));

    if (cameras) {
        cameras->ChangeEaseInOutTime(0.0f);
        cameras->ChangeCameraState(CameraStateHelper::Preparing);
        if (platform::VirtualCamera* preparing = cameras->GetCameraByState(CameraStateHelper::Preparing)) {
            // The offset is added along the world axes, not turned with the target: a target at
            // (1, 0, 20) with offset (0, 5, -10) puts the camera at (1, 5, 10).
            preparing->transform().SetPosition(transform().position() + preparing->followOffset);
            preparing->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    _isInitialized = true;
}

bool PlayerCameraTargetSetter::UsesSampleFollower() const {
    const CharacterPhysicHandler* physics = PhysicHandler();
    return physics && physics->inPhysicMode && physics->SampleFollower();
}

void PlayerCameraTargetSetter::AlignWithTrack() {
    const platform::Transform* pitchSource = FollowedTransform();
    const platform::Transform* headingSource = pitchSource;
    // In physic mode the slope and the heading come from two different objects, the sample
    // follower and the free ball.
    if (UsesSampleFollower()) {
        pitchSource = &PhysicHandler()->SampleFollower()->transform();
        headingSource = &PhysicHandler()->transform();
    }
    if (!pitchSource) return;

    _currentCopyAngle = Measure(*pitchSource, _measured[0]).pitchDegrees;
    // With an old pitch of 10 and a new one of 13 the change is 3, so the target pitches 25 - 3 =
    // 22 degrees. If the next measurement is again 13, the change is 0 and the pitch returns to
    // 25.
    _copyAngleDelta = DeltaAngleDegrees(_oldCopyAngle, _currentCopyAngle);
    // A shared source reuses slot 0 and is measured once; a separate heading source gets slot 1,
    // so the two do not overwrite each other's stored angles.
    const HeadingAngles heading =
        Measure(*headingSource, headingSource == pitchSource ? _measured[0] : _measured[1]);
    transform().SetRotation(RotationFromHeadingAngles(
        {kCameraPitchDegrees - _copyAngleDelta, heading.yawDegrees, heading.rollDegrees}));
    _oldCopyAngle = _currentCopyAngle;
}

const HeadingAngles& PlayerCameraTargetSetter::Measure(const platform::Transform& source, Measurement& slot) {
    const uint64_t version = source.worldVersion();
    // Both the object and its pose version must match, since versions of two different objects say
    // nothing about each other.
    if (slot.source.get() == &source.gameObject() && slot.worldVersion == version) return slot.angles;
    slot.source.Reset(&source.gameObject());
    slot.worldVersion = version;
    slot.angles = AnglesOf(source);
    return slot.angles;
}

void PlayerCameraTargetSetter::Update() {
    if (!_isInitialized) return;
    const CharacterPhysicHandler* physics = PhysicHandler();
    // Runs 1, 2, 2 and so on in physic mode, and drops to 0 on the first frame outside it.
    _frameCount = physics && physics->inPhysicMode ? std::min(_frameCount + 1, kPhysicFramesCounted) : 0;
    AlignWithTrack();
}

void PlayerCameraTargetSetter::LateUpdate() {
    if (!_isInitialized) return;
    // The second pass picks up movement made after Update. At a count of 1 it is left out, because
    // it would replace the change Update measured with the one since Update.
    if (_frameCount == 0 || _frameCount > 1) AlignWithTrack();
}

}  // namespace Game
