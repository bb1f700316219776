// Level-building tools and label turning: dropping decorations onto the ground.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime/runtime.h"
#include "track/helpers/camera_text_rotator.h"
#include "track/helpers/ground_offset_controller.h"

namespace {

// This is a layer index. The controller's layer field takes a mask, so the index goes through
// LayerBit there, while SetLayer takes it as it is.
constexpr int kGroundLayer = 8;

class LevelToolsTest : public ::testing::Test {
protected:
    // A slab tilted `degrees` about z whose top surface passes through the origin.
    void MakeGround(float degrees) {
        platform::GameObject& ground = runtime.scene().CreateGameObject("Ground");
        ground.SetLayer(kGroundLayer);
        ground.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        auto& box = ground.AddComponent<platform::BoxCollider>();
        box.SetSize({40.0f, 1.0f, 40.0f});
        // The box is 1 unit high, so a centre at -0.5 puts its top face at local height 0. The
        // tilt turns about the origin, which therefore stays on the surface: at a given x the
        // ground height is x * tan(degrees).
        box.SetCenter({0.0f, -0.5f, 0.0f});
    }
    Game::GroundOffsetController& MakeDecoration(glm::vec3 position, platform::LayerMask mask) {
        platform::GameObject& object = runtime.scene().CreateGameObject("Decoration");
        object.transform().SetPosition(position);
        auto& controller = object.AddComponent<Game::GroundOffsetController>();
        controller.layer = mask;
        controller.offset = {0.0f, 0.25f, 0.0f};
        return controller;
    }

    platform::Runtime runtime;
    // Has to follow runtime, because members are initialised in order of declaration and this one
    // is created by it.
    platform::PhysicsSystem& physics = runtime.AddSystem<platform::PhysicsSystem>();
};

TEST_F(LevelToolsTest, DecorationsDropOntoTheGroundAndTakeItsSlope) {
    MakeGround(20.0f);
    // Starts 30 units below the slab, so a search straight down from the decoration's own height
    // would not find the ground.
    Game::GroundOffsetController& onGround =
        MakeDecoration({2.0f, -30.0f, 3.0f}, platform::LayerBit(kGroundLayer));
    Game::GroundOffsetController& otherLayer = MakeDecoration({-2.0f, 5.0f, 0.0f}, platform::LayerBit(3));
    runtime.Step();
    auto& manager = runtime.scene().CreateGameObject("Tools").AddComponent<Game::GroundOffsetManager>();
    // The result counts the decorations that were placed. The one whose mask holds layer 3 finds
    // no ground and is left out.
    EXPECT_EQ(manager.SetAllOffsets(), 1);

    // The slab's up direction after its 20 degree tilt, which the decoration's own up has to
    // match.
    const glm::vec3 normal = glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 20.0f))) * glm::vec3(0, 1, 0);
    const glm::vec3 placed = onGround.transform().position();
    // At x = 2 the surface is at 2 * tan(20°) = 0.728, so the decoration ends at about 0.978. The
    // offset is added straight up: along the slope's normal it would also have moved x by about
    // 0.09.
    EXPECT_NEAR(placed.y - 0.25f, 2.0f * std::tan(glm::radians(20.0f)), 1e-3f)
        << "on the slope, plus the offset";
    EXPECT_NEAR(placed.x, 2.0f, 1e-4f);
    EXPECT_NEAR(placed.z, 3.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(onGround.transform().up(), normal), 1.0f, 1e-4f);
    EXPECT_EQ(otherLayer.transform().position(), glm::vec3(-2.0f, 5.0f, 0.0f))
        << "ground on another layer is not seen";
}

TEST(CameraTextRotator, LabelsFaceAlongTheirTrackObject) {
    platform::Runtime runtime;
    platform::GameObject& track = runtime.scene().CreateGameObject("Holder");
    track.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    platform::GameObject& label = runtime.scene().CreateGameObject("Label");
    auto& rotator = label.AddComponent<Game::CameraTextRotator>();
    // The label is not a child of the track object, so its direction can come only through this
    // pointer.
    rotator.followerParent = &track.transform();
    runtime.Step();
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(glm::dot(label.transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    // A second turn shows that the label keeps following after its first update.
    track.transform().SetEulerAngles({0.0f, -45.0f, 0.0f});
    runtime.Step();
    EXPECT_NEAR(glm::dot(label.transform().forward(), track.transform().forward()), 1.0f, 1e-5f);
}

}  // namespace
