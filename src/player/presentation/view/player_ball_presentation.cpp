/*
 * Fits a ball's object tree with its presentation components, finding the parts by object name. A
 * component is added and wired only when the parts it needs were found, so any pointer in the
 * returned set can be null and callers must check each one. Ball is looked up first because the
 * hop animations, the camera target's physics handler and the parent of the ripples depend on it.
 * The wrapping builder registers the ripple template, runs the inner builder, then adds the
 * components to the tree it returned.
 */
#include "player/presentation/view/player_ball_presentation.h"

#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/text_label.h"
#include "platform/scene/scene.h"
#include "player/player_physic_handler.h"
#include "player/presentation/shield_controller.h"
#include "player/presentation/shield_ripple.h"
#include "player/scale_sync.h"
#include "player/presentation/view/level_text_holder.h"
#include "player/presentation/view/player_animation.h"
#include "player/presentation/view/player_camera_target_setter.h"

namespace Game {
namespace {

// The first object named `name` in the tree under `root` (depth first), or null.
platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (platform::Transform* child : root.transform().children()) {
        if (platform::GameObject* found = FindInTree(child->gameObject(), name)) return found;
    }
    return nullptr;
}

platform::GameObject* RequirePart(platform::GameObject& root, std::string_view name, std::string_view piece) {
    platform::GameObject* part = FindInTree(root, name);
    if (!part) {
        platform::log::Warning("player ball '" + root.name() + "' has no " + std::string(name) + "; no " +
                               std::string(piece));
    }
    return part;
}

}  // namespace

PlayerPresentationPieces AddPlayerPresentation(platform::GameObject& playerBallRoot) {
    PlayerPresentationPieces pieces;
    platform::GameObject* ball = RequirePart(playerBallRoot, "Ball", "hop animations or camera target");

    // The Model lookup runs even when Ball was not found, so a tree lacking both gets a warning
    // for each.
    if (platform::GameObject* model = RequirePart(playerBallRoot, "Model", "hop animations"); ball && model) {
        pieces.animation = &ball->AddComponent<PlayerAnimation>();
        // The component sits on Ball but moves Model. Without this call its root would default to
        // Ball's own transform, and the hops would move Ball itself.
        pieces.animation->SetAnimationRoot(&model->transform());
    }

    if (platform::GameObject* anchor = RequirePart(playerBallRoot, "LabelAnchor", "label frame")) {
        pieces.levelTextHolder = &anchor->AddComponent<LevelTextHolder>();
        pieces.levelTextHolder->SetHolderTransform(&anchor->transform());
        // NumberLabel is optional: a plain lookup gives no warning, the frame still pulses, and
        // the colourized look then has no label to recolour.
        if (platform::GameObject* number = FindInTree(*anchor, "NumberLabel")) {
            if (auto* label = number->GetComponent<platform::TextLabel>()) {
                pieces.levelTextHolder->colorizeTextList.emplace_back(label);
            }
        }
    }

    if (platform::GameObject* target = RequirePart(playerBallRoot, "CameraTarget", "camera target")) {
        pieces.cameraTargetSetter = &target->AddComponent<PlayerCameraTargetSetter>();
        // When Ball or its handler is missing the setter's handler stays unset, and its Init asks
        // the player manager for one instead.
        if (ball) pieces.cameraTargetSetter->SetPhysicHandler(ball->GetComponent<PlayerPhysicHandler>());
    }

    if (platform::GameObject* bubble = RequirePart(playerBallRoot, "ShieldField", "shield ripple"); ball && bubble) {
        platform::GameObject& ripples = ball->scene().CreateGameObject("ShieldRipples", &ball->transform());
        // ScaleSync doubles the player's scale amount: half scale follows it one to one.
        ripples.transform().SetLocalScale(glm::vec3(0.5f));
        pieces.rippleScaleSync = &ripples.AddComponent<ScaleSync>();
        auto& strikeZone = bubble->AddComponent<platform::SphereCollider>();
        strikeZone.SetIsTrigger(true);
        strikeZone.SetRadius(1.0f);  // the bubble's mesh is a unit sphere
        pieces.shield = &bubble->AddComponent<ShieldController>();
        // Only the template's name is handed over here. Nothing in this function registers that
        // template, so code calling it directly, without the wrapping builder, has to register it
        // as well.
        pieces.shield->rippleVFX = kShieldRippleTemplateName;
        pieces.shield->rippleParent = &ripples;
    }
    return pieces;
}

platform::TemplateBuilder WithPlayerPresentation(platform::TemplateBuilder playerBall) {
    // The lambda owns the inner builder, so it can run for many balls. Registering on each run is
    // harmless, since an existing template of that name is kept.
    return [playerBall = std::move(playerBall)](platform::Scene& scene,
                                                platform::Transform* parent) -> platform::GameObject& {
        RegisterShieldRippleTemplate();
        platform::GameObject& root = playerBall(scene, parent);
        AddPlayerPresentation(root);
        return root;
    };
}

}  // namespace Game
