#pragma once
// RegisterTriggerVolumeKind: a track trigger that is an invisible box volume with its player
// detector: template `templateName` (root with the Trigger component, whose `detector` field
// gets the detector) and level-file kind `kind`, placed on the road at the placement.
//   read(values, config)    reads the kind's values (level_kind.h)
//   size(box, config)       sizes the detector's box for a config (the template's with Config{})
// Registers once per process; call it before the level files are loaded.

#include <string>

#include <glm/glm.hpp>

#include "platform/core/errors.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/templates.h"
#include "track/helpers/level_kind.h"
#include "track/helpers/track_object_parts.h"

namespace Game::TrackParts {

template <class Trigger, class Config>
void RegisterTriggerVolumeKind(const char* templateName, const char* kind,
                               void (*read)(Content::LevelValues&, Config&),
                               void (*size)(platform::BoxCollider&, const Config&)) {
    if (!platform::Templates::Has(templateName)) {
        platform::Templates::Register(
            templateName, [templateName, size](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                platform::GameObject& root = scene.CreateGameObject(templateName, parent);
                PlayerDetector& detector = AddDetector(scene, root.transform(), glm::vec3(0.0f), glm::vec3(1.0f), nullptr);
                size(*detector.GetComponent<platform::BoxCollider>(), Config{});
                root.AddComponent<Trigger>().detector = &detector;
                return root;
            });
    }
    RegisterLevelKind<Config>(
        kind, read,
        [templateName, size](const Content::LevelObjectBuild& build, const Config& config) -> platform::GameObject& {
            platform::GameObject* root = platform::Templates::Instantiate(templateName, &build.parent);
            if (!root) throw platform::FatalError(std::string("the template ") + templateName + " is missing");
            AttachToTrack(*root, build.PlaceOnRoad(*root));
            size(*root->GetComponentInChildren<platform::BoxCollider>(true), config);
            return *root;
        });
}

}  // namespace Game::TrackParts
