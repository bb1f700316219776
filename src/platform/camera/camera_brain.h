#pragma once
// CameraBrain: sits on the object of the real camera and makes it show the virtual
// cameras. Once a frame (CameraSystem::OnLateFrame) it takes the enabled top-level camera
// of highest priority (on a tie, the one enabled last), brings the cameras up to date,
// blends to a newly chosen camera with defaultBlend (the first one is taken at once), and
// writes the blended position and rotation onto this object's transform. The blended lens
// goes to the lens listener, which is how the renderer's camera takes its field of view
// or orthographic size.
//
// The view the real camera renders (pixel size, projection) is set here by whoever owns
// that camera (window resize, the scene's camera setup); camera logic reads aspect() and
// orthographic from here.

#include <functional>
#include <vector>

#include "platform/camera/camera_blender.h"
#include "platform/scene/component.h"

namespace platform {

class CameraSystem;
class VirtualCameraBase;

class CameraBrain : public Component {
public:
    CameraBlendDefinition defaultBlend{CameraBlendStyle::EaseInOut, 2.0f};
    bool ignoreTimeScale = false;  // blends and damping on unscaled time
    bool orthographic = false;     // the real camera's projection

    // Pixel size of the real camera's view; values below 1 are taken as 1.
    void SetOutputSize(int widthPixels, int heightPixels);
    int outputWidth() const { return _widthPixels; }
    int outputHeight() const { return _heightPixels; }
    float aspect() const { return static_cast<float>(_widthPixels) / static_cast<float>(_heightPixels); }

    // Called every frame the brain has a camera, with the blended lens.
    void SetLensListener(std::function<void(const Lens&)> listener) { _lensListener = std::move(listener); }
    const Lens& lens() const { return _blender.output().lens; }
    const CameraPose& outputPose() const { return _blender.output(); }
    bool hasOutput() const { return _blender.hasOutput(); }
    VirtualCameraBase* activeCamera() const { return _blender.liveCamera(); }
    bool isBlending() const { return _blender.isBlending(); }

    // The frame's work; CameraSystem calls it with every enabled camera.
    void UpdateOutput(const std::vector<VirtualCameraBase*>& cameras);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;
    int _widthPixels = 540;
    int _heightPixels = 960;
    std::function<void(const Lens&)> _lensListener;
    CameraBlender _blender;
    CameraSystem* _system = nullptr;
};

}  // namespace platform
