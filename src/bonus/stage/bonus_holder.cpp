/*
 * Creates the level's bonus stage as a child of this object and hands it the attachment point. The
 * stage is remembered before Construct runs, and without an attachment point it is kept but
 * Construct is skipped.
 */
#include "bonus/stage/bonus_holder.h"

#include "bonus/stage/bonus_manager.h"
#include "platform/core/log.h"
#include "platform/scene/templates.h"

namespace Game {

void BonusHolder::Start() {
    platform::GameObject* created = platform::Templates::Instantiate(bonusManagerBlueprint, &transform());
    BonusManager* stage = created ? created->GetComponent<BonusManager>() : nullptr;
    if (!stage) {
        platform::log::Error("bonus holder '" + gameObject().name() + "': template '" +
                             bonusManagerBlueprint + "' gives no bonus stage");
        return;
    }
    _stage.Reset(stage);
    if (const platform::SplinePositioner* attach = constructPositioner.get()) stage->Construct(*attach);
}

}  // namespace Game
