#pragma once
// The parts of the game scene that make it visible: the real camera on the rig's
// "Main Camera" object (taking the rig's lens every frame, and seeing no farther than the
// fog's end while the fog is on) and the sun. They are plain
// components, so headless runs carry them too and nothing draws them.

namespace platform {
class Scene;
}

namespace Game::Content {

// Call after the camera rig exists (CreateCameraRig).
void AddSceneView(platform::Scene& scene);

}  // namespace Game::Content
