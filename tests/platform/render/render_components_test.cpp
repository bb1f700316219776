/*
 * Checks the render components without drawing: no window or render system is added here, so the
 * tests ask the components directly. Each test gets a fresh Runtime, puts components on objects in
 * its scene and reads back materials, meshes, the main camera or screen points. Cameras, labels
 * and lights are looked up through static functions rather than through a scene, so a component
 * left registered by one scene would show up in another test.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_registry.h"
#include "platform/render/text_label.h"
#include "platform/runtime/runtime.h"

namespace {
using namespace platform;

class RenderComponentsTest : public testing::Test {
protected:
    GameObject& Make(const char* name) { return runtime.scene().CreateGameObject(name); }
    Runtime runtime;
};

TEST_F(RenderComponentsTest, MaterialSlotsFallBackToTheLastOne) {
    auto road = MakeMaterial("Road", {0.9f, 0.9f, 0.9f, 1.0f});
    auto side = MakeMaterial("Side", {1.0f, 0.4f, 0.5f, 1.0f});
    MeshRenderer& renderer =
        Make("Road").AddComponent<MeshRenderer>(Share(MakeBox({1, 1, 1})), std::vector<MaterialRef>{});
    EXPECT_EQ(renderer.MaterialForSubMesh(0), nullptr);
    renderer.SetSharedMaterial(1, side);  // slot 0 stays empty until set
    EXPECT_EQ(renderer.materialCount(), 2u);
    EXPECT_EQ(renderer.sharedMaterial(0), nullptr);
    renderer.SetSharedMaterial(0, road);
    EXPECT_EQ(renderer.MaterialForSubMesh(0), road.get());
    EXPECT_EQ(renderer.MaterialForSubMesh(1), side.get());
    // Slot 5 is past the end, so the last slot, 1, answers for it. sharedMaterial(7) below reads
    // the slot itself and gives null instead of falling back.
    EXPECT_EQ(renderer.MaterialForSubMesh(5), side.get());
    EXPECT_EQ(renderer.sharedMaterial(7), nullptr);
}

// A run that never draws never asks for the mesh, so a maker's mesh is never made there.
TEST_F(RenderComponentsTest, AMadeMeshIsMadeOnceWhenFirstAskedForAndASetMeshReplacesTheMaker) {
    int made = 0;
    const MeshRef box = Share(MakeBox({1, 1, 1}));
    MeshRenderer& renderer = Make("Road").AddComponent<MeshRenderer>(
        MeshMaker{[&made, box] {
            ++made;
            return box;
        }},
        std::vector<MaterialRef>{});
    runtime.Step();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(renderer.mesh(), box);
    EXPECT_EQ(renderer.mesh(), box);
    EXPECT_EQ(made, 1);

    MeshRenderer& replaced = Make("Ramp").AddComponent<MeshRenderer>(
        MeshMaker{[&made, box] {
            ++made;
            return box;
        }},
        std::vector<MaterialRef>{});
    const MeshRef other = Share(MakeBox({2, 2, 2}));
    // The mesh is set before anyone asks for one, so this maker never runs and the counter keeps
    // the 1 left by the first renderer.
    replaced.SetMesh(other);
    EXPECT_EQ(replaced.mesh(), other);
    EXPECT_EQ(made, 1);
}

TEST_F(RenderComponentsTest, InstanceMaterialChangesOnlyThisRenderer) {
    auto shared = MakeMaterial("Wall", {1.0f, 1.0f, 1.0f, 1.0f});
    const MeshRef box = Share(MakeBox({1, 1, 1}));
    MeshRenderer& a = Make("A").AddComponent<MeshRenderer>(box, std::vector<MaterialRef>{shared});
    MeshRenderer& b = Make("B").AddComponent<MeshRenderer>(box, std::vector<MaterialRef>{shared});
    // The instance is a copy of the shared material that stands in front of it for this renderer
    // only, so recolouring it leaves b and the shared white untouched.
    Material& own = a.InstanceMaterial();
    own.color = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(&a.InstanceMaterial(), &own);  // made once
    EXPECT_EQ(own.name, "Wall");
    EXPECT_EQ(shared->color, glm::vec4(1.0f));
    EXPECT_EQ(b.MaterialForSubMesh(0), shared.get());
    // Setting a shared material again ends the instance: the next one copies the new one.
    a.SetSharedMaterial(0, shared);
    EXPECT_EQ(a.MaterialForSubMesh(0), shared.get());
    EXPECT_EQ(a.InstanceMaterial().color, glm::vec4(1.0f));
    EXPECT_NE(a.MaterialForSubMesh(0), shared.get());
    // A renderer with no materials at all still hands out an instance, even for slot 2, and it
    // starts out white.
    EXPECT_EQ(Make("C").AddComponent<MeshRenderer>().InstanceMaterial(2).color, glm::vec4(1.0f));
}

TEST_F(RenderComponentsTest, MaterialVectorsByName) {
    Material material;
    EXPECT_FALSE(material.HasVector("_SphereCenter"));
    EXPECT_EQ(material.GetVector("_SphereCenter", glm::vec4(9.0f)), glm::vec4(9.0f));
    material.SetVector("_SphereCenter", {1, 2, 3, 0});
    EXPECT_EQ(material.GetVector("_SphereCenter"), glm::vec4(1, 2, 3, 0));
}

TEST_F(RenderComponentsTest, MainCameraPrefersTheTagAndSkipsInactive) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = Make("First").AddComponent<Camera>();
    GameObject& tagged = Make("Tagged");
    tagged.SetTag("MainCamera");
    // The tagged camera is added second and still wins, so the tag outranks the order of adding.
    Camera& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &main);
    runtime.scene().Destroy(tagged);
    EXPECT_EQ(Camera::main(), nullptr);  // pending destruction counts as gone
}

TEST_F(RenderComponentsTest, RegistryForgetsComponentsOfATornDownScene) {
    {
        // A second Runtime lives beside the fixture's. The registry is shared between them, and
        // the count of 1 holds because the fixture's own scene has no label.
        Runtime inner;
        GameObject& object = inner.scene().CreateGameObject("Label");
        object.AddComponent<TextLabel>("7");
        object.AddComponent<DirectionalLight>();
        EXPECT_EQ(RenderRegistry<TextLabel>::All().size(), 1u);
        EXPECT_NE(DirectionalLight::main(), nullptr);
    }
    EXPECT_TRUE(RenderRegistry<TextLabel>::All().empty());
    EXPECT_TRUE(RenderRegistry<DirectionalLight>::All().empty());
}

TEST_F(RenderComponentsTest, WorldToScreenAndBack) {
    GameObject& object = Make("Camera");
    object.transform().SetPosition({0.0f, 2.0f, -5.0f});
    object.transform().LookAt({0.0f, 2.0f, 0.0f});
    Camera& camera = object.AddComponent<Camera>();
    const glm::vec2 screen(540.0f, 960.0f);
    // The camera stands at z = -5 looking along +Z, so this point lies straight ahead at 5 - (-5)
    // = 10 units: the middle of a 540 by 960 screen, with the distance in z.
    const glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 2.0f, 5.0f}, screen);
    EXPECT_NEAR(ahead.x, 270.0f, 1e-2f);
    EXPECT_NEAR(ahead.y, 480.0f, 1e-2f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // +X is right on screen, +Y up.
    const glm::vec3 upRight = camera.WorldToScreenPoint({1.0f, 3.0f, 5.0f}, screen);
    EXPECT_GT(upRight.x, 270.0f);
    EXPECT_GT(upRight.y, 480.0f);
    EXPECT_LT(camera.WorldToScreenPoint({0.0f, 2.0f, -10.0f}, screen).z, 0.0f);
    // A ray through a point's screen position passes through the point.
    const glm::vec3 point(1.5f, 0.5f, 7.0f);
    const Ray ray = camera.ScreenPointToRay(glm::vec2(camera.WorldToScreenPoint(point, screen)), screen);
    const glm::vec3 toPoint = point - ray.origin;
    // The cross product of two unit vectors has the sine of the angle between them as its length,
    // so near zero means the ray runs along the line to the point.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toPoint))), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

}  // namespace
