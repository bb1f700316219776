/*
 * Builds the player's ball as a tree of scene objects and wires its components to each other by
 * pointer. BuildRollingBall makes the part that players and racers share and answers the pieces in
 * a RollingBallParts; BuildPlayerBallTree then adds the shield bubble, the camera target and the
 * PlayerManager. The code only creates and connects: PlayerManager::Init later initializes the
 * physics handler and the swerve controllers, so the pointers have to be in place before it runs.
 */
#include "player/player_ball_template.h"

#include "input/horizontal_swerve_input_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/text_label.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "player/ball_locomotion.h"
#include "player/blob_shadow.h"
#include "player/ball_manager.h"
#include "player/ball_scale_handler.h"
#include "player/player_manager.h"
#include "player/player_physic_handler.h"

namespace Game {

namespace {

using Values = PlayerBallTemplateValues;

// The sphere is built on the first call and shared from then on, so balls and shield bubbles use
// one mesh of radius 1 and get their size from their transform's scale alone.
const platform::MeshRef& UnitSphereMesh() {
    static const platform::MeshRef mesh =
        platform::Share(platform::MakeIcoSphere(1.0f, 2, platform::MeshShading::Smooth));
    return mesh;
}

platform::GameObject& AddSphereVisual(platform::Scene& scene, platform::Transform& parent, const char* name,
                                      const glm::vec4& color) {
    platform::GameObject& object = scene.CreateGameObject(name, &parent);
    object.AddComponent<platform::MeshRenderer>(
        UnitSphereMesh(), std::vector<platform::MaterialRef>{platform::MakeMaterial(name, color)});
    return object;
}

platform::TextLabel& AddNumberLabel(platform::Scene& scene, platform::Transform& anchor) {
    platform::GameObject& object = scene.CreateGameObject("NumberLabel", &anchor);
    auto& label = object.AddComponent<platform::TextLabel>();
    label.color = glm::vec4(1.0f);
    label.outlineColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.85f);
    label.fontSize = 0.9f;
    return label;
}

HorizontalSwerveInputController& AddSwerve(platform::GameObject& object, float xBound, bool tilt) {
    auto& swerve = object.AddComponent<HorizontalSwerveInputController>();
    swerve.xBound = xBound;
    swerve.rotateObject = tilt;
    swerve.rotateAngle = tilt ? Values::kTiltDegrees : 0.0f;
    return swerve;
}

platform::GameObject& BuildPlayerBallTree(platform::Scene& scene, platform::Transform* parent) {
    platform::GameObject& root = scene.CreateGameObject(kPlayerBallTemplateName, parent);
    RollingBallParts ball = BuildRollingBall(scene, root.transform(), RollingBallLook{});
    ball.locomotion->isPlayer = true;
    ball.scale->isPlayer = true;
    ball.physics->isPlayer = true;

    platform::GameObject& shield =
        AddSphereVisual(scene, ball.ball->transform(), "ShieldField", glm::vec4(0.45f, 0.85f, 1.0f, 0.35f));
    // The mesh has radius 1, so a bubble of diameter 2.6 needs a scale of 2.6 * 0.5 = 1.3. The
    // bubble hangs under the ball object and not under Model, so a bump hop does not lift it.
    shield.transform().SetLocalScale(glm::vec3(Values::kShieldScale * 0.5f));
    shield.transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    shield.SetActive(false);

    // A sibling of the ball rather than a child, so the ball's sideways moves do not carry it: its
    // own swerve controller keeps it within 1.25 units while the ball may go 3.35.
    platform::GameObject& cameraTarget = scene.CreateGameObject("CameraTarget", &root.transform());
    auto& cameraController = AddSwerve(cameraTarget, Values::kCameraTargetXBound, false);
    cameraController.SetTargetTransform(&cameraTarget.transform());
    cameraController.SetPhysicHandler(ball.physics);
    ball.physics->SetCameraTarget(&cameraTarget.transform());
    ball.physics->SetCameraTargetController(&cameraController);

    auto& manager = ball.ball->AddComponent<PlayerManager>();
    manager.startNumberLevel = Values::kStartNumberLevel;
    manager.SetNumberLevelTextHolder(ball.label);
    manager.SetPlayerController(ball.controller);
    manager.SetCameraTargetController(&cameraController);
    manager.SetCameraTarget(&cameraTarget.transform());
    // Comes after the bubble's scale and position are set, because the manager records both at
    // this call as its base values.
    manager.SetPlayerShieldField(&shield);
    return root;
}

}  // namespace

RollingBallParts BuildRollingBall(platform::Scene& scene, platform::Transform& root, const RollingBallLook& look) {
    RollingBallParts parts;
    platform::GameObject& ball = scene.CreateGameObject("Ball", &root);
    parts.ball = &ball;

    auto& body = ball.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    body.SetConstraints(platform::kFreezeRotation);
    auto& triggerSphere = ball.AddComponent<platform::SphereCollider>();
    triggerSphere.SetIsTrigger(true);
    // Starts disabled because the ball begins kinematic; the physics handler gets this sphere for
    // collisions, and the scale handler gets it along with the trigger.
    auto& solidSphere = ball.AddComponent<platform::SphereCollider>();
    solidSphere.SetEnabled(false);

    // Two levels keep the hop and the roll apart: locomotion takes Model as its bump transform and
    // the Sphere below it as its target. The shadow hangs on the ball itself and so stays on the
    // road during a hop.
    platform::GameObject& model = scene.CreateGameObject("Model", &ball.transform());
    platform::GameObject& visual = AddSphereVisual(scene, model.transform(), "Sphere", look.color);
    parts.visual = &visual;
    platform::GameObject& labelAnchor = scene.CreateGameObject("LabelAnchor", &ball.transform());
    parts.label = &AddNumberLabel(scene, labelAnchor.transform());
    AddBlobShadow(scene, ball.transform(), visual.transform());

    auto& locomotion = ball.AddComponent<BallLocomotion>();
    locomotion.SetTargetTransform(&visual.transform());
    locomotion.SetBumpTransform(&model.transform());
    parts.locomotion = &locomotion;

    auto& scale = ball.AddComponent<BallScaleHandler>();
    scale.SetCollider(&triggerSphere);
    scale.AddExtraSphereCollider(&solidSphere);
    scale.SetTargetTransform(&visual.transform());
    scale.SetLevelTextHolder(&labelAnchor.transform());
    parts.scale = &scale;

    ball.AddComponent<BallManager>();
    auto& physics = ball.AddComponent<PlayerPhysicHandler>();
    auto& controller = AddSwerve(ball, look.xBound, true);
    controller.isAI = look.steeredByAI;
    controller.SetTargetTransform(&ball.transform());
    controller.SetPhysicHandler(&physics);
    parts.controller = &controller;

    physics.SetBody(&body);
    physics.SetCollisionSphere(&solidSphere);
    physics.SetTriggerSphere(&triggerSphere);
    physics.SetBallLocomotion(&locomotion);
    physics.SetPlayerController(&controller);
    parts.physics = &physics;
    return parts;
}

platform::GameObject& BuildPlayerBall(platform::Scene& scene, platform::Transform* parent) {
    return BuildPlayerBallTree(scene, parent);
}

void RegisterPlayerBallTemplate() {
    // An earlier registration under this name wins, so a dressed builder registered before this
    // call is kept.
    if (platform::Templates::Has(kPlayerBallTemplateName)) return;
    platform::Templates::Register(kPlayerBallTemplateName, BuildPlayerBall);
}

}  // namespace Game
