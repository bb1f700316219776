#pragma once
// CameraSystem: the engine's camera module. Add one per runtime
// (`runtime.AddSystem<CameraSystem>()`) before the scene's cameras are enabled; game code
// reaches it as CameraSystem::Current(). In OnLateFrame (after every LateUpdate, so after
// gameplay, tweens, followers and animators moved things) each CameraBrain chooses its
// camera, advances the rig and writes the pose onto its object.
//
// Enabled virtual cameras and brains register themselves here and leave when disabled;
// the lists keep the order in which they were enabled.

#include <vector>

#include "platform/runtime/system.h"

namespace platform {

class CameraBrain;
class VirtualCameraBase;

class CameraSystem final : public System {
public:
    CameraSystem();
    ~CameraSystem() override;
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    void OnLateFrame() override;

    const std::vector<VirtualCameraBase*>& cameras() const { return _cameras; }
    const std::vector<CameraBrain*>& brains() const { return _brains; }

    // The system of the current runtime (the most recently constructed one still alive), or null.
    static CameraSystem* Current();

private:
    friend class VirtualCameraBase;
    friend class CameraBrain;
    void Add(VirtualCameraBase& camera);
    void Remove(VirtualCameraBase& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    std::vector<VirtualCameraBase*> _cameras;
    std::vector<CameraBrain*> _brains;
    CameraSystem* _previous = nullptr;
};

}  // namespace platform
