/*
 * Adds the engine systems to a runtime in a fixed order, with input first and the camera last.
 * Each call adds them again, so call it once for each runtime.
 */
#include "content/scenes/game_systems.h"

#include "platform/camera/camera_system.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_system.h"

namespace Game::Content {

void InstallGameSystems(platform::Runtime& runtime) {
    runtime.AddSystem<platform::InputSystem>();
    runtime.AddSystem<platform::ui::UiSystem>();
    runtime.AddSystem<platform::PhysicsSystem>();
    runtime.AddSystem<platform::TweenSystem>();
    runtime.AddSystem<platform::CameraSystem>();
}

}  // namespace Game::Content
