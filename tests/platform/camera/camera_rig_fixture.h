/*
 * Gives each test its own runtime whose scene already holds a brain, and reads the camera's pose
 * back from that brain's transform. The helpers add objects to the same scene and return
 * references to them, so a test places its cameras and targets, steps the runtime and then checks
 * the result.
 */
#pragma once
// A runtime with the camera module, a brain on the real camera, and helpers to place
// virtual cameras and targets.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_system.h"
#include "platform/camera/state_driven_camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/runtime/runtime.h"

namespace testing_support {

class CameraRigTest : public ::testing::Test {
protected:
    CameraRigTest() {
        runtime.AddSystem<platform::CameraSystem>();
        brain = &scene().CreateGameObject("Main Camera").AddComponent<platform::CameraBrain>();
    }

    platform::Scene& scene() { return runtime.scene(); }

    platform::VirtualCamera& AddCamera(const std::string& name, glm::vec3 position, float yawDegrees = 0.0f,
                                       platform::Transform* parent = nullptr) {
        auto& object = scene().CreateGameObject(name, parent);
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(glm::vec3(0.0f, yawDegrees, 0.0f));
        return object.AddComponent<platform::VirtualCamera>();
    }
    platform::Transform& AddTarget(const std::string& name, glm::vec3 position) {
        auto& object = scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        return object.transform();
    }

    glm::vec3 CameraPosition() const { return brain->transform().position(); }
    glm::quat CameraRotation() const { return brain->transform().rotation(); }

    platform::Runtime runtime;
    // Points into the runtime's scene, so it is good only while the runtime and the camera object
    // exist.
    platform::CameraBrain* brain = nullptr;
};

// Angle between two rotations in degrees.
inline float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the abs. The clamp keeps rounding just above 1 from
    // turning acos into NaN. A dot of 0.7071 gives 2 * 45 = 90 degrees.
    const float d = glm::clamp(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 0.0f, 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace testing_support
