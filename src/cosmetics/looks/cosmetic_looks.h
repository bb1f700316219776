#pragma once
// Cosmetic looks: the game's own meshes and materials put together from a catalogue's looks.
// RegisterCosmeticTemplates registers, for every cosmetic of the resources, the templates and
// pictures named by CosmeticTemplateNames:
//   Cosmetic/<name>            worn on the ball: a CostumeObject (parts, evolution rings, trail)
//                              or an AccessoryObject (parts; nothing for an accessory that is
//                              not created)
//   CosmeticShop/<name>        the store podium's preview: a plain ball dressed in the look
//   CosmeticSilhouette/<name>  the same in one dark colour
//   CosmeticCollectable/<name> a costume's collectable look (costumes with one only)
//   cosmetic_<name>, cosmetic_siluet_<name>, cosmetic_outline_<name>  pictures for the store
//                              buttons and the win screen (the icon colour on a disc)
// Sizes are those of the catalogue: a ball of radius 0.5 at the origin. Already registered
// names are left as they are, so registering twice is harmless.

#include <string>

#include "cosmetics/data/cosmetic_catalogue.h"
#include "platform/scene/scene.h"

namespace Game {

void RegisterCosmeticTemplates(const CosmeticResources& resources);

// Builds the parts of `look` under a new object `name` below `parent`; `silhouette` draws
// every part in one dark colour.
platform::GameObject& BuildCosmeticLook(platform::Scene& scene, platform::Transform* parent, const std::string& name,
                                        const CosmeticLook& look, bool silhouette);

}  // namespace Game
