// Raycasts of PhysicsWorld: nearest hit, layer masks, triggers, meshes, bad rays.

#include <gtest/gtest.h>

#include "platform/physics/world_fixture.h"

namespace physics_test {
namespace {

// A ray cast this way from y = 10 travels 10 minus the height of the surface it hits: 4.5 to a top
// at 5.5.
const glm::vec3 kDown(0, -1, 0);

TEST(Raycast, NearestHitOnALayerInTheMask) {
    PhysicsWorld world;
    world.SetLayerCollision(1, 2, false);  // the matrix does not filter rays
    const BodyId high = Body(world, BodyType::Static, glm::vec3(0, 5, 0), Box(glm::vec3(2, 1, 2)), 1);
    const BodyId low = Body(world, BodyType::Static, glm::vec3(0, 0, 0), Box(glm::vec3(2, 1, 2)), 2);

    struct Case {
        const char* name;
        LayerMask mask;
        BodyId expected;
        float distance;
    };
    const Case cases[] = {
        {"all layers: the nearer box", kAllLayers, high, 10.0f - 5.5f},
        {"only layer 2: the lower box", LayerBit(2), low, 10.0f - 0.5f},
        {"layers 1 and 2", LayerBit(1) | LayerBit(2), high, 10.0f - 5.5f},
        {"a layer with nothing on it", LayerBit(3), BodyId{}, 0.0f},
        {"empty mask", 0u, BodyId{}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = world.Raycast(glm::vec3(0, 10, 0), kDown, 100.0f, c.mask);
        // A default BodyId tests as false and stands here for no hit expected.
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, 10.0f - c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    }
    // The nearer top is 4.5 away, so a limit of 4 stops short of it.
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 10, 0), kDown, 4.0f).has_value()) << "beyond max distance";
}

TEST(Raycast, TriggersOnlyWhenAsked) {
    PhysicsWorld world;
    const BodyId zone = Body(world, BodyType::Static, glm::vec3(0, 5, 0), Box(glm::vec3(2.0f), true));
    const BodyId ground = Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(2.0f)));
    // The trigger box lies above the ground box on the same line; by default the ray passes
    // through it and reports the ground.
    EXPECT_EQ(world.Raycast(glm::vec3(0, 10, 0), kDown, 100.0f)->body, ground);
    EXPECT_EQ(world.Raycast(glm::vec3(0, 10, 0), kDown, 100.0f, kAllLayers, TriggerQuery::Collide)->body,
              zone);
}

TEST(Raycast, MeshGroundGivesSurfaceNormalAndUserHandles) {
    PhysicsWorld world;
    auto ramp = std::make_shared<TriangleMesh>();
    // A 45-degree slope rising along +z.
    ramp->vertices = {{-5, 0, 0}, {5, 0, 0}, {5, 5, 5}, {-5, 5, 5}};
    // The winding decides which way the surface faces: for 0, 2, 1 the edges (10, 5, 5) x (10, 0,
    // 0) give (0, 50, -50), up and towards -z, as the normal checks below expect. Swapping two
    // indices would turn it over.
    ramp->indices = {0, 2, 1, 0, 3, 2};
    BodyDesc desc;
    desc.type = BodyType::Static;
    desc.user = 11;
    const BodyId road = world.CreateBody(desc);
    ColliderDesc collider;
    collider.shape = TriangleMeshShape{ramp};
    collider.user = 12;
    const ColliderId roadCollider = world.AddCollider(road, collider);

    // The slope has y = z, so at z = 2 the surface is at height 2.
    const auto hit = world.Raycast(glm::vec3(0, 200, 2), kDown, 99999.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hit->normal.z, -std::sqrt(0.5f), 1e-3f);
    EXPECT_EQ(hit->collider, roadCollider);
    // Body and collider carry different user values, so mixing up the two fields would show.
    EXPECT_EQ(hit->bodyUser, 11u);
    EXPECT_EQ(hit->colliderUser, 12u);
}

TEST(Raycast, NamesTheChildColliderOfACompoundBody) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.useGravity = false;
    const BodyId body = world.CreateBody(desc);
    ColliderDesc left = Sphere(0.5f), right = Sphere(0.5f);
    left.center = glm::vec3(-2, 0, 0);
    right.center = glm::vec3(2, 0, 0);
    const ColliderId leftId = world.AddCollider(body, left);
    const ColliderId rightId = world.AddCollider(body, right);
    EXPECT_EQ(world.Raycast(glm::vec3(-2, 5, 0), kDown, 10.0f)->collider, leftId);
    EXPECT_EQ(world.Raycast(glm::vec3(2, 5, 0), kDown, 10.0f)->collider, rightId);
    // The spheres cover x from -2.5 to -1.5 and from 1.5 to 2.5; between them there is nothing to
    // hit, so the body is not treated as one filled shape.
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 5, 0), kDown, 10.0f).has_value());
}

TEST(Raycast, BadRaysHitNothing) {
    PhysicsWorld world;
    // There is a box under every ray, so a miss can only come from the bad direction or distance;
    // the last check, with a good ray, proves the box can be hit.
    Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(2.0f)));
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 10, 0), glm::vec3(0.0f), 100.0f).has_value());
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 10, 0), glm::vec3(NAN, -1, 0), 100.0f).has_value());
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 10, 0), kDown, -1.0f).has_value());
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 10, 0), kDown, NAN).has_value());
    EXPECT_TRUE(world.Raycast(glm::vec3(0, 10, 0), kDown * 3.0f, INFINITY).has_value())
        << "direction need not be unit";
}

TEST(Raycast, SeesABodyWhereItWasTeleported) {
    PhysicsWorld world;
    const BodyId box = Body(world, BodyType::Static, glm::vec3(0.0f), Box(glm::vec3(1.0f)));
    world.SetPose(box, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
    // No step runs after SetPose: rays have to see the new place, and no longer the old one, at
    // once.
    EXPECT_FALSE(world.Raycast(glm::vec3(0, 10, 0), kDown, 100.0f).has_value());
    EXPECT_TRUE(world.Raycast(glm::vec3(10, 10, 0), kDown, 100.0f).has_value());
}

}  // namespace
}  // namespace physics_test
